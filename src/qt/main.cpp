// zorvantellique: reads the command line; help, version, usage errors and the modes that need
// no window end here, in a process that loads no widget or printing library (it is linked as
// needed). For the window, the window program takes this process's place (WindowProgram.h).
#include "qt/HeadlessModes.h"
#include "app/WindowProgram.h"

int main(int argc, char* argv[])
{
    CCommandLine commandLine;
    if (std::optional<int> nExit = RunWithoutWindow(commandLine, argc, argv))
        return *nExit;
    return StartWindowProgram(argv);
}
