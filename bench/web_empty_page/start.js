// @ts-check
// Loads the empty module, as the game's page loads its own.
const { default: createModule } = await import(new URL('empty.js', import.meta.url).href);
await createModule();
