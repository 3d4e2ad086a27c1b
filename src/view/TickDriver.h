#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class IViewWindow;

// The program's one 150 ms tick, in the window and without one. Whatever must happen at a
// tick is an observer: the sampling of the instrument first (added by the view), then what
// follows it (a windowless sweep's steps, the wait for the wind to stop at exit, a log). The
// tick reaches the observers that are running, in the order they were added; the window's
// timer runs while at least one of them is running, and only then.
class CTickDriver
{
public:
    using FnTick = std::function<void(uint32_t dwNow)>;

    // rpWnd is the view's window pointer, read at each start and stop (the window is given to
    // the view after the view is made).
    explicit CTickDriver(IViewWindow* const& rpWnd) : m_rpWnd(rpWnd) {}
    CTickDriver(const CTickDriver&) = delete;
    CTickDriver& operator=(const CTickDriver&) = delete;

    // A new observer, stopped; returns its number.
    int Add(FnTick fnTick);
    void Remove(int nObserver);
    // Starting an observer (again) restarts the timer: the next tick is a whole period away.
    void Start(int nObserver);
    void Stop(int nObserver);
    bool IsRunning(int nObserver) const;

    // One tick from the window's timer. An observer stopped or started by an earlier one in the
    // same tick is called as it is when its turn comes.
    void Tick(uint32_t dwNow);
    // What ends every tick once all its observers had their turn, whenever they were added:
    // the tick's log row.
    void SetClosing(FnTick fnClosing) { m_fnClosing = std::move(fnClosing); }

private:
    struct CObserver
    {
        int m_nId;
        FnTick m_fnTick;
        bool m_bRunning;
    };
    CObserver* Find(int nObserver);
    bool AnyRunning() const;

    IViewWindow* const& m_rpWnd;
    std::vector<CObserver> m_aObservers;
    int m_nNextId = 1;
    FnTick m_fnClosing;
};
