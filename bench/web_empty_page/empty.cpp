// An empty page's module, built with the game's flags: the yardstick of
// bench/web_first_screen.mjs. It only says that it has started.
#include <emscripten.h>

int main() {
    EM_ASM(document.body.dataset.ready = "1");
    return 0;
}
