#pragma once

namespace arcwinder {

// How the program keeps its numbers, everywhere (prompts, calculators and the
// tables read from LC.LIB and KWIRE.LIB alike):
//
// - Values are stored as singles (IEEE single precision): every typed value,
//   every number read from a data file and every named intermediate result.
// - Expressions are evaluated in double: a formula widens its singles (and
//   its single-precision constants such as 2.54f) to double and works there.
// - Each named step is stored back: the result of a formula that has a name
//   goes through ToSingle before it is used again, so the next step starts
//   from the single the program holds, not from the double it computed.
//
// ToSingle is the one conversion from a double to a stored single.

// Stores a double as a single, rounded to the nearest single (a tie to the
// even neighbour), as the numeric coprocessor stores a value. A value counts
// as too large only when that rounding leaves the single range: the largest
// single written to 8 digits, 3.4028235E+38, rounds onto it and is kept;
// 3.4028236E+38 lies beyond the midpoint to the next power of two and is
// failure 6 ("Overflow"), as is anything larger. A value too small for a
// single becomes 0 (1E-46 is 0, without a failure). A result that is not a
// number at all (the square root of a negative value, say) is failure 5
// ("Illegal function call"). Texts never give one: "NaN" reads as 0.
float ToSingle(double value);

}  // namespace arcwinder
