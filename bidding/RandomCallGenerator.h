#pragma once

// The generator of random calls, which a partnership's profile can ask for
// instead of the flowcharts' calls. It has one state for the whole process,
// 1 at program start and never reseeded, and nothing but the random call
// draws from it, so the random calls of a run follow each other the same way
// from program start. Like the rest of the engine's process-wide state it
// is not guarded: one decision runs at a time.
//
// Each draw steps the state (state * 214013 + 2531011, modulo 2^32) and
// yields bits 16 to 30 of the new state, a number 0..32767.

#include <cstdint>

class CRandomCallGenerator {
public:
    static int mDraw();
    // Puts the state back to its value at program start. Only for tests,
    // which cannot rely on being the first to draw in their process.
    static void mRestartForTests() { s_state = 1; }

private:
    static inline constinit std::uint32_t s_state = 1;
};
