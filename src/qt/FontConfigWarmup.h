#pragma once

#include <thread>

// Fontconfig reads its whole configuration (over a hundred XML files here) at the first font
// looked up, which is most of what the first text of a picture costs. Read on a thread of its
// own from the start of an export, it overlaps the rest of the start (the test read, the GUI
// application made); Qt's font database then finds fontconfig ready, with the same
// configuration it would have read itself.
class CFontConfigWarmup
{
public:
    CFontConfigWarmup();
    // Waits for the reading to end.
    ~CFontConfigWarmup();
    CFontConfigWarmup(const CFontConfigWarmup&) = delete;
    CFontConfigWarmup& operator=(const CFontConfigWarmup&) = delete;

    // Returns once fontconfig is ready (or has failed, as Qt would find it then).
    void Wait();

private:
    std::thread m_thread;
};
