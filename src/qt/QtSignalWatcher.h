#pragma once

#include <QObject>
#include <csignal>
#include <functional>
#include <span>
#include <vector>

class QSocketNotifier;

// Delivers POSIX signals into the Qt event loop. The handler does nothing but write the
// signal's number to a pipe (async-signal-safe); a socket notifier reads it in the loop's
// thread and calls m_fnSignal there, where anything may be done. One watcher at a time; the
// previous actions come back when it goes. The caught signals are unblocked in the thread that
// makes the watcher, so one held back while the program started is delivered then.
class CQtSignalWatcher : public QObject
{
public:
    // The program's own: its ending signals caught, the ones it ignores ignored
    // (app/ProgramExit.h), the same with a window or without.
    CQtSignalWatcher();
    // Catches anCaught and ignores anIgnored.
    explicit CQtSignalWatcher(std::span<const int> anCaught, std::span<const int> anIgnored = {});
    ~CQtSignalWatcher() override;
    CQtSignalWatcher(const CQtSignalWatcher&) = delete;
    CQtSignalWatcher& operator=(const CQtSignalWatcher&) = delete;

    // Called in the event loop once for every signal caught, in order.
    std::function<void(int nSignal)> m_fnSignal;

private:
    void OnReadable();

    QSocketNotifier* m_pNotifier = nullptr;
    std::vector<std::pair<int, struct sigaction>> m_aOldActions;
};
