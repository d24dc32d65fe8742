#pragma once

// The caller's context of one engine question. Every question the table
// asks the engine (choose a call, interpret a call, judge candidate calls)
// carries one, and the engine hands it unchanged to every chart operation,
// sub-chart run, borrowed interpretation and simulation judge it reaches.
// Nothing in the engine reads it: the seat always comes from the situation.
// The table owns one and passes it by reference; tests pass a local one.
class CChartContext {};
