#pragma once

// The memory of the process as the system sees it.

namespace NMemory {

// Hands the memory the program has freed back to the system: a long list
// is held in many small pieces, which the allocator otherwise keeps for
// the program's next use once they are freed.
void mGiveBackFreeMemory();

} // namespace NMemory
