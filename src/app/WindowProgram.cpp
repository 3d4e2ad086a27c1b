#include "app/WindowProgram.h"

#include "app/CommandLine.h"
#include "app/ProgramExit.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// Where the window program is, from the folder of this one; empty when it is in neither place.
fs::path FindWindowProgram(const fs::path& pathFolder)
{
    const fs::path pathInFolder = fs::path(WINDOW_PROGRAM_FOLDER) / WINDOW_PROGRAM_NAME;
    for (const fs::path& pathCandidate :
         {pathFolder / pathInFolder, pathFolder / ".." / pathInFolder})
    {
        std::error_code error;
        if (fs::is_regular_file(pathCandidate, error))
            return pathCandidate;
    }
    return {};
}

} // namespace

int StartWindowProgram(char* argv[])
{
    std::error_code error;
    const fs::path pathSelf = fs::read_symlink("/proc/self/exe", error);
    const fs::path pathWindow = error ? fs::path() : FindWindowProgram(pathSelf.parent_path());
    if (pathWindow.empty())
    {
        ReportLine(std::string("cannot find the window program (") + WINDOW_PROGRAM_FOLDER + "/" +
                   WINDOW_PROGRAM_NAME + ")");
        return 1;
    }
    // The ending signals wait, blocked across the exec, until the window program's watcher
    // takes them: none ends the program unhandled while it starts.
    sigset_t ending;
    sigset_t previous;
    sigemptyset(&ending);
    for (int nSignal : EndingSignals())
        sigaddset(&ending, nSignal);
    sigprocmask(SIG_BLOCK, &ending, &previous);
    execv(pathWindow.c_str(), argv);
    const int nError = errno;
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    ReportLine(pathWindow.string() + ": " + std::strerror(nError));
    return 1;
}
