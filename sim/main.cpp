// zrv-sim: a virtual Zorvantellique instrument on a pseudo-terminal, for trying the program by
// hand and for end-to-end tests.
#include "Instrument.h"
#include "Pty.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string_view>
#include <sys/signalfd.h>
#include <type_traits>
#include <unistd.h>
#include <variant>

namespace
{

// Printed only for --help; a parse error prints just its message and points here, with exit status
// 2.
const char* const g_pszUsage = R"USAGE(Usage: zrv-sim [OPTION]...
A virtual Zorvantellique wind-tunnel instrument on a pseudo-terminal. It links COMn in the
ports directory to the terminal, prints "zrv-sim: COMn -> DEVICE (link PATH)" and answers
the instrument's commands until SIGINT or SIGTERM, then removes the link.

Port:
  --port N               link name COMn (default 3)
  --ports-dir DIR        ports directory (default $ZRV_PORTS, else
                         $XDG_CONFIG_HOME/zorvantellique/ports, else
                         ~/.config/zorvantellique/ports); created when missing
Instrument:
  --model 1|2            1 the first model ("R" readings, default), 2 the "V6" model
                         ("H" readings, air inputs "A"/"I", units "U0"/"U1")
  --ident TEXT           reply to "V" (a CR is added) instead of the model's own
  --lag SECONDS          time constant of the fan (default 1; 0 = instant)
  --cd X                 drag coefficient (default 0.1)
  --cl X                 lift coefficient, negative for negative lift (default 0.9)
  --area SQIN            reference area in square inches (default 8: a small wing
                         section; the program's Cd curve shows about --cd when its Cd
                         area is the same)
  --noise FRACTION       reading noise, +/- fraction of the value (default 0.01)
  --offset-lift LBS      the balance's lift reading with no wind (default 0)
  --offset-drag LBS      the balance's drag reading with no wind (default 0)
  --drift-lift LBS/MIN   how fast the balance's lift zero creeps, pounds a minute
                         from the start (default 0)
  --drift-drag LBS/MIN   the same for the drag zero (default 0)
  --gain-lift X          the balance reads X times the true lift (default 1; 1.03
                         reads 3 % high)
  --gain-drag X          the same for drag
  --load-lift LBS        a known load hung on the lift balance (default 0)
  --load-drag LBS        a known load hung on the drag balance (default 0)
  --load-file FILE       the known loads in FILE, "LIFT DRAG" in pounds, read again
                         before each command, so loads can be hung while running; a
                         missing or unreadable file leaves the loads as they were
  --seed N               seed of the noise and of garbage replies (default 1)
  --pace                 send replies at the 4800-baud byte rate (about 2.08 ms a byte)
Faults (a "command" is every complete command received, answered or not):
  --silent               answer nothing
  --silent-after N       answer the first N commands, then nothing
  --recover-after-ms MS  answer again MS milliseconds after going silent
  --garbage              readings ("H"/"R") are random bytes without a CR
  --no-cr                replies lack their terminating CR
  --long-reply           replies are padded with spaces to 200 bytes before the CR
  --nak-every K          every K-th "W" is answered "?" and CR, and not applied
  --cable-alarm-from N   from the N-th command on, the status word has bit 0 set
Signals: SIGUSR1 toggles silence; SIGUSR2 toggles the cable alarm.
Logs (appended, raw bytes, flushed at once):
  --log FILE             every byte received from the program
  --log-replies FILE     every byte sent to the program
  --help                 show this text
Unknown bytes are ignored; a command the model does not have gets no reply.
)USAGE";

// ParseOptions writes into these fields through pointers, so the member initializers are the
// defaults and any option not given keeps its default.
struct CSimOptions
{
    // Handed whole to CInstrument; the remaining fields are used only by main and Serve.
    CInstrumentConfig m_config;
    int m_nPort = 3;
    std::string m_strPortsDir;
    std::string m_strLog;
    std::string m_strLogReplies;
    std::string m_strLoadFile;
    bool m_bPace = false;
    bool m_bHelp = false;
};

using OptionTarget = std::variant<bool*, int*, unsigned*, double*, std::string*>;

// Succeeds only when the whole text is one number: "3x" and "" fail, and because from_chars takes
// no leading '+' or blanks, "--port +3" is refused; for unsigned, "-1" fails too.
template <typename T>
bool ParseNumber(std::string_view text, T& value)
{
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Chooses by the pointer's type in the variant: a bool is set by its flag's presence and ignores
// the text, a string takes any text including an empty one, and every number must pass
// ParseNumber.
bool Assign(OptionTarget target, std::string_view text)
{
    return std::visit(
        [text](auto* pValue) {
            using T = std::remove_pointer_t<decltype(pValue)>;
            if constexpr (std::is_same_v<T, bool>)
            {
                *pValue = true; // a flag: its presence is its value
                return true;
            }
            else if constexpr (std::is_same_v<T, std::string>)
            {
                *pValue = std::string(text);
                return true;
            }
            else
                return ParseNumber(text, *pValue);
        },
        target);
}

// Range rules checked once all options are read. Finiteness is needed because from_chars accepts
// "inf" and "nan". Noise must not be negative because Noisy builds a uniform distribution from
// -noise to +noise; counts may be 0, which means "never".
bool IsValid(const CSimOptions& options)
{
    const CInstrumentConfig& config = options.m_config;
    const bool bFinite = std::isfinite(config.m_dLag) && std::isfinite(config.m_dCd) &&
                         std::isfinite(config.m_dCl) && std::isfinite(config.m_dArea) &&
                         std::isfinite(config.m_dNoise) && std::isfinite(config.m_dDriftLift) &&
                         std::isfinite(config.m_dDriftDrag) && std::isfinite(config.m_dGainLift) &&
                         std::isfinite(config.m_dGainDrag) && std::isfinite(config.m_dLoadLift) &&
                         std::isfinite(config.m_dLoadDrag);
    return bFinite && options.m_nPort >= 1 && (config.m_nModel == 1 || config.m_nModel == 2) &&
           config.m_dLag >= 0.0 && config.m_dArea > 0.0 && config.m_dNoise >= 0.0 &&
           config.m_nSilentAfter >= 0 && config.m_nRecoverAfterMs >= 0 && config.m_nNakEvery >= 0 &&
           config.m_nCableAlarmFrom >= 0;
}

// Accepts "--name value" and "--name=value". Returns false with a message on bad usage.
bool ParseOptions(int argc, char** argv, CSimOptions& options, std::string& strError)
{
    CInstrumentConfig& config = options.m_config;
    // Looked up by exact name, one entry at a time; an option given twice keeps its last value, so
    // "--port 3 --port 4" gives COM4.
    const std::array<std::pair<std::string_view, OptionTarget>, 31> aOptions{{
        {"--help", &options.m_bHelp},
        {"--port", &options.m_nPort},
        {"--ports-dir", &options.m_strPortsDir},
        {"--model", &config.m_nModel},
        {"--ident", &config.m_strIdent},
        {"--lag", &config.m_dLag},
        {"--cd", &config.m_dCd},
        {"--cl", &config.m_dCl},
        {"--area", &config.m_dArea},
        {"--noise", &config.m_dNoise},
        {"--offset-lift", &config.m_dOffsetLift},
        {"--offset-drag", &config.m_dOffsetDrag},
        {"--drift-lift", &config.m_dDriftLift},
        {"--drift-drag", &config.m_dDriftDrag},
        {"--gain-lift", &config.m_dGainLift},
        {"--gain-drag", &config.m_dGainDrag},
        {"--load-lift", &config.m_dLoadLift},
        {"--load-drag", &config.m_dLoadDrag},
        {"--load-file", &options.m_strLoadFile},
        {"--seed", &config.m_nSeed},
        {"--pace", &options.m_bPace},
        {"--silent", &config.m_bSilent},
        {"--silent-after", &config.m_nSilentAfter},
        {"--recover-after-ms", &config.m_nRecoverAfterMs},
        {"--garbage", &config.m_bGarbage},
        {"--no-cr", &config.m_bNoCr},
        {"--long-reply", &config.m_bLongReply},
        {"--nak-every", &config.m_nNakEvery},
        {"--cable-alarm-from", &config.m_nCableAlarmFrom},
        {"--log", &options.m_strLog},
        {"--log-replies", &options.m_strLogReplies},
    }};

    for (int i = 1; i < argc; ++i)
    {
        std::string_view arg = argv[i];
        // The name stops at the first '=', so "--ident=a=b" has name "--ident" and value "a=b";
        // without '=' the name is the whole argument.
        std::string_view name = arg.substr(0, arg.find('='));
        auto it = std::find_if(aOptions.begin(), aOptions.end(),
                               [name](const auto& option) { return option.first == name; });
        if (it == aOptions.end())
        {
            strError = "unknown option " + std::string(arg);
            return false;
        }
        const bool bFlag = std::holds_alternative<bool*>(it->second);
        // True when the argument carried "=value"; even "--ident=" counts, with an empty value.
        const bool bInline = name.size() != arg.size();
        std::string_view value;
        // A flag must stand alone: "--pace=1" is refused.
        if (bFlag && bInline)
        {
            strError = std::string(name) + " takes no value";
            return false;
        }
        // An empty inline value is passed on: "--ident=" leaves the ident empty, which CInstrument
        // replaces with the model's own text, while "--port=" fails as a number.
        if (bInline)
            value = arg.substr(name.size() + 1);
        else if (!bFlag && i + 1 < argc)
            value = argv[++i];
        else if (!bFlag)
        {
            strError = std::string(name) + " needs a value";
            return false;
        }
        // Flags reach Assign with an empty value, which it ignores.
        if (!Assign(it->second, value))
        {
            strError = "bad value for " + std::string(name) + ": " + std::string(value);
            return false;
        }
    }
    // Checked after every argument so that option order does not matter.
    if (!IsValid(options))
    {
        strError = "option value out of range";
        return false;
    }
    return true;
}

// Order of choice: the option, then ZRV_PORTS, then XDG_CONFIG_HOME, then HOME, then the current
// directory; an empty variable counts as unset, so with none of them set the result is
// "./.config/zorvantellique/ports".
std::filesystem::path PortsDir(const std::string& strOption)
{
    if (!strOption.empty())
        return strOption;
    if (const char* pszPorts = std::getenv("ZRV_PORTS"); pszPorts && *pszPorts)
        return pszPorts;
    std::filesystem::path config;
    if (const char* pszConfig = std::getenv("XDG_CONFIG_HOME"); pszConfig && *pszConfig)
        config = pszConfig;
    else
    {
        const char* pszHome = std::getenv("HOME");
        config = std::filesystem::path(pszHome ? pszHome : ".") / ".config";
    }
    return config / "zorvantellique" / "ports";
}

// A byte log: raw bytes appended and on disk as soon as they are written.
class CByteLog
{
public:
    CByteLog() = default;
    // Not copyable because it owns the descriptor and closes it when destroyed; a copy would close
    // it a second time.
    CByteLog(const CByteLog&) = delete;
    CByteLog& operator=(const CByteLog&) = delete;
    ~CByteLog()
    {
        if (m_nFd >= 0)
            close(m_nFd);
    }

    // An empty path means no log: the descriptor stays -1 and Append does nothing. O_APPEND keeps
    // earlier contents and puts each write at the end.
    bool Open(const std::string& strPath)
    {
        if (strPath.empty())
            return true;
        m_nFd = open(strPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        return m_nFd >= 0;
    }

    // Loops over partial writes and retries after EINTR; any other error drops the rest of these
    // bytes without a report.
    void Append(std::string_view bytes)
    {
        while (m_nFd >= 0 && !bytes.empty())
        {
            const ssize_t nWritten = write(m_nFd, bytes.data(), bytes.size());
            if (nWritten < 0 && errno != EINTR)
                return;
            if (nWritten > 0)
                bytes.remove_prefix(static_cast<std::size_t>(nWritten));
        }
    }

private:
    int m_nFd = -1;
};

// The epoch is arbitrary; CInstrument uses only differences between readings.
double MonotonicSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Hangs the loads a load file names ("LIFT DRAG", pounds); a file that is missing or does not
// hold two numbers changes nothing.
void ReadLoadFile(const std::string& strPath, CInstrument& instrument)
{
    if (strPath.empty())
        return;
    const int nFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (nFd < 0)
        return;
    std::array<char, 128> achText{};
    // One read of at most 127 bytes; anything in the file beyond that is not seen.
    const ssize_t nRead = read(nFd, achText.data(), achText.size() - 1);
    close(nFd);
    if (nRead <= 0)
        return;
    std::string_view text(achText.data(), static_cast<std::size_t>(nRead));
    double adLoad[2] = {};
    for (double& dLoad : adLoad)
    {
        // Skips leading blanks and line ends, so "  0.5\n0.1" gives lift 0.5 and drag 0.1; a file
        // with only one number returns here unchanged.
        const std::size_t nStart = text.find_first_not_of(" \t\r\n");
        if (nStart == std::string_view::npos)
            return;
        text.remove_prefix(nStart);
        // The token ends at the next blank or at the end of the text; min turns npos into the
        // text's size.
        const std::size_t nEnd = std::min(text.find_first_of(" \t\r\n"), text.size());
        // isfinite refuses "inf" and "nan", which ParseNumber would accept.
        if (!ParseNumber(text.substr(0, nEnd), dLoad) || !std::isfinite(dLoad))
            return;
        text.remove_prefix(nEnd);
    }
    // Reached only when both numbers parsed, so the two loads always change together.
    instrument.SetLoads(adLoad[0], adLoad[1]);
}

// Status 1 marks a runtime failure, apart from status 2 for bad usage.
int Fail(const std::string& strMessage)
{
    std::fprintf(stderr, "zrv-sim: %s\n", strMessage.c_str());
    return 1;
}

// Answers the program until a terminating signal. Returns the exit status.
int Serve(CPty& pty, CInstrument& instrument, int nSignalFd, bool bPace, CByteLog& log,
          CByteLog& replyLog, const std::string& strLoadFile)
{
    // After a read that found no one at the other end, wait a little instead of spinning.
    constexpr int kIdleWaitMs = 50;
    // Set after a read of 0 bytes: the next poll leaves out the terminal (a -1 descriptor is
    // ignored by poll) and times out after 50 ms, so the loop reads again instead of spinning.
    bool bIdle = false;
    // Received bytes are handled in chunks of up to 256; a command split across two chunks still
    // completes, because CInstrument keeps its partial command between Receive calls.
    std::array<char, 256> buffer{};
    for (;;)
    {
        std::array<pollfd, 2> aPoll{
            {{nSignalFd, POLLIN, 0}, {bIdle ? -1 : pty.MasterFd(), POLLIN, 0}}};
        // With no idle wait the timeout of -1 blocks until a signal or terminal data arrives.
        if (poll(aPoll.data(), aPoll.size(), bIdle ? kIdleWaitMs : -1) < 0)
        {
            if (errno == EINTR)
                continue;
            return Fail(std::string("poll: ") + std::strerror(errno));
        }
        // Cleared after each wake, so one empty read costs only one 50 ms wait before the terminal
        // is polled again.
        bIdle = false;

        // Signals are handled before terminal data, so a terminating signal ends the loop even if
        // bytes are waiting.
        if (aPoll[0].revents & POLLIN)
        {
            signalfd_siginfo info{};
            if (read(nSignalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
            {
                if (info.ssi_signo == SIGUSR1)
                {
                    instrument.ToggleSilent();
                    std::fprintf(stderr, "zrv-sim: %s\n",
                                 instrument.IsSilent() ? "silent" : "answering");
                }
                else if (info.ssi_signo == SIGUSR2)
                {
                    instrument.ToggleCableAlarm();
                    std::fprintf(stderr, "zrv-sim: cable alarm %s\n",
                                 instrument.HasCableAlarm() ? "on" : "off");
                }
                else
                    return 0;
            }
        }

        // Also taken in the idle case, where the terminal was not polled and its revents stay 0.
        if (aPoll[1].revents == 0)
            continue;
        const long nRead = pty.Read(buffer.data(), buffer.size());
        if (nRead < 0)
            return Fail(std::string("read: ") + std::strerror(errno));
        // An empty read is taken as no one holding the other end open.
        if (nRead == 0)
        {
            bIdle = true;
            continue;
        }
        const std::string_view received(buffer.data(), static_cast<std::size_t>(nRead));
        // Logged before the instrument sees them, so bytes a silent instrument ignores are still
        // recorded.
        log.Append(received);
        // Read again for each chunk, before its commands run, so a load written between commands
        // applies to the next reading.
        ReadLoadFile(strLoadFile, instrument);
        const std::string strReply = instrument.Receive(received);
        // Nothing is written or logged when the instrument is silent or the commands have no
        // reply.
        if (strReply.empty())
            continue;
        if (!pty.Write(strReply, bPace))
            return Fail(std::string("write: ") + std::strerror(errno));
        // Only bytes written without error reach the reply log; the tick benchmark measures this
        // file's size to count reply bytes.
        replyLog.Append(strReply);
    }
}

} // namespace

int main(int argc, char** argv)
{
    CSimOptions options;
    std::string strError;
    if (!ParseOptions(argc, argv, options, strError))
    {
        std::fprintf(stderr, "zrv-sim: %s (see --help)\n", strError.c_str());
        return 2;
    }
    // Checked only after a successful parse, so "--help --bogus" reports the unknown option
    // instead of printing help.
    if (options.m_bHelp)
    {
        std::fputs(g_pszUsage, stdout);
        return 0;
    }

    // Signals arrive through a descriptor, so the loop handles them between two exchanges.
    sigset_t signals;
    sigemptyset(&signals);
    for (int nSignal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&signals, nSignal);
    // The signals must be blocked so they stay pending for the signalfd instead of running their
    // default actions, such as ending the process.
    if (sigprocmask(SIG_BLOCK, &signals, nullptr) != 0)
        return Fail(std::string("sigprocmask: ") + std::strerror(errno));
    const int nSignalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (nSignalFd < 0)
        return Fail(std::string("signalfd: ") + std::strerror(errno));

    CByteLog log;
    CByteLog replyLog;
    // The logs are opened before the terminal and link exist, so a bad log path fails before
    // anything is linked.
    if (!log.Open(options.m_strLog))
        return Fail(options.m_strLog + ": " + std::strerror(errno));
    if (!replyLog.Open(options.m_strLogReplies))
        return Fail(options.m_strLogReplies + ": " + std::strerror(errno));

    CPty pty;
    if (!pty.Open(strError))
        return Fail(strError);
    CPortLink link;
    if (!link.Create(PortsDir(options.m_strPortsDir), options.m_nPort, pty.SlavePath(), strError))
        return Fail(strError);

    // Built once the link exists; its start time, from which the balance's drift is counted, is
    // taken here.
    CInstrument instrument(options.m_config, MonotonicSeconds);
    std::printf("zrv-sim: COM%d -> %s (link %s)\n", options.m_nPort, pty.SlavePath().c_str(),
                link.Path().c_str());
    // Flushed at once because stdout to a pipe is fully buffered and a parent process may be
    // waiting for this line.
    std::fflush(stdout);

    const int nStatus =
        Serve(pty, instrument, nSignalFd, options.m_bPace, log, replyLog, options.m_strLoadFile);
    // Serve returns rather than exiting, so this close runs and main's objects go out of scope
    // normally.
    close(nSignalFd);
    return nStatus;
}
