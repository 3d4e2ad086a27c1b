#pragma once

#include <string>
#include <vector>

// The recovery copies in the state folder. Each running program keeps its own,
// "recovery.<owner>.ZRV", and holds the lock of "recovery.<owner>.lock" (CFileLock) while it
// lives. A copy whose lock is free is an orphan: its program ended without saving or letting
// go of the run. "recovery.ZRV", the one copy of earlier versions, has no owner. Copies that
// could not be read are kept as "recovery-<date>.ZRV" and are no longer offered.

// "recovery.<strOwner>.ZRV" in strFolder.
std::string RecoveryCopyPath(const std::string& strFolder, const std::string& strOwner);
// The lock of a copy: "recovery.123.ZRV" -> "recovery.123.lock".
std::string RecoveryLockPath(const std::string& strCopy);
// The tick log that goes with a copy, as CSV: "recovery.123.ZRV" -> "recovery.123.ticks.csv".
std::string RecoveryTicksPath(const std::string& strCopy);
// The copies in strFolder that may be orphans, newest first: each needs its lock taken before
// it is touched, as its owner may be alive. Locks left behind by programs that ended with no
// copy are removed on the way.
std::vector<std::string> RecoveryCandidates(const std::string& strFolder);
