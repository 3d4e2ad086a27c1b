#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

// What a tick did with the instrument.
enum class ETickAction : uint8_t
{
    None,        // nothing that reads the instrument ran (a panel's refresh alone)
    Record,      // the sampling read, and recorded the reading in the run
    NoReading,   // the sampling asked, and no complete reading arrived
    Zero,        // the reading went into the balance's zero
    Ramping,     // a sweep point's ramp goes towards its speed
    Settling,    // a sweep point waits for the flow to settle
    Averaging,   // a sweep point's reading counts
    Stopping,    // Stop Wind is watched until the instrument reports the wind stopped
    ExitWait,    // the program waits for the wind to stop before it ends
};

// A value the tick did not have (no reading, no zero applied).
constexpr double TICK_NO_VALUE = std::numeric_limits<double>::quiet_NaN();

// One tick, in the instrument's units: speeds in mph, forces in pounds. 64 bytes.
struct CTickRow
{
    uint32_t m_nMs = 0;         // since the log began
    float m_fTargetMph = 0.0f;  // the speed asked for
    float m_fRampMph = 0.0f;    // the ramped speed commanded
    double m_dWind = TICK_NO_VALUE; // as read
    double m_dLift = TICK_NO_VALUE;
    double m_dDrag = TICK_NO_VALUE;
    double m_dLiftZeroed = TICK_NO_VALUE; // after the balance's zero
    double m_dDragZeroed = TICK_NO_VALUE;
    uint32_t m_nStatus = 0;     // the last status word the instrument sent
    int16_t m_nSlot = -1;       // the run's slot the tick recorded, -1 none
    ETickAction m_eAction = ETickAction::None;
    uint8_t m_nPoint = 0;       // the sweep point, from 1; 0 outside a sweep
};

// The log of every tick of the current test: rows in time order, kept in blocks that never
// move, so an append costs the same at the first row and at the ten-thousandth (no
// reallocation copies the log).
class CTickLog
{
public:
    static constexpr size_t BLOCK_ROWS = 4096;

    // Empties the log; the next row's time starts at 0 again.
    void Clear();
    // A tick's row at tick count nNow (ms); its time is set from nNow.
    void Append(uint32_t nNow, const CTickRow& row);
    // Replaces the log by rows kept earlier (a recovered test), their times as they were;
    // the next tick's row follows the last of them.
    void Restore(std::span<const CTickRow> aRows);

    size_t Size() const { return m_nSize; }
    bool Empty() const { return m_nSize == 0; }
    const CTickRow& operator[](size_t i) const
    {
        return m_apBlocks[i / BLOCK_ROWS][i % BLOCK_ROWS];
    }
    // Rows i .. i + n - 1 copied out.
    std::vector<CTickRow> Rows(size_t i, size_t n) const;
    // Changes with every clear and restore: rows counted before it are no longer the log's.
    uint32_t Generation() const { return m_nGeneration; }
    // The memory the rows take, blocks included.
    size_t MemoryBytes() const { return m_apBlocks.size() * BLOCK_ROWS * sizeof(CTickRow); }

private:
    void Push(const CTickRow& row);

    std::vector<std::unique_ptr<CTickRow[]>> m_apBlocks;
    size_t m_nSize = 0;
    uint32_t m_nGeneration = 0;
    bool m_bStarted = false;  // m_nStart holds the tick count of time 0
    uint32_t m_nStart = 0;
};
