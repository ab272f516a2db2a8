// algebra-duomara, the program people start. It links the core alone, so
// that the help, the version, mistakes in the command line and the report
// cost no more than the work itself; a game hands the process over to the
// window program, which loads Qt. See shell/launch.h.
#include <iostream>

#include "shell/language.h"
#include "shell/launch.h"

int main(int argc, char** argv) {
    const duo::Start start = duo::answer_without_window(argc, argv, duo::own_locale_dir(DUO_LOCALE_DIR_FROM_PROGRAM));
    if (start.ends()) return start.exit_status;
    return duo::start_window_program(DUO_WINDOW_PROGRAM_FROM_LAUNCHER, argv, std::cerr);
}
