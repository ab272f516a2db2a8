// Run before main() in the core's tests under Node.js: the program sees the
// environment it was started with (TMPDIR above all, where the tests make
// their folders), as a native program would, instead of Emscripten's
// made-up one.
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  if (typeof process === 'object' && process.env) Object.assign(ENV, process.env);
});
