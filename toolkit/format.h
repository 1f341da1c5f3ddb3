#pragma once
// The game's number formats. Every amount shown or written goes through one of
// these, so a figure looks the same in every window and file.

#include <string>

// x with exactly two digits after the point, no field width: 1234.5 -> "1234.50".
std::string Fix2(double x);

// The integer part of x (the fraction dropped toward zero), in full: however
// large the amount, no digit is lost.
std::string IntText(double x);

// x rounded to the nearest integer, halves away from zero, in full.
std::string RndText(double x);

// A whole number in decimal.
std::string NumText(long long n);

// s padded with blanks on the right (PadRight) or the left (PadLeft) to n
// characters; a longer text stays as it is.
std::string PadRight(const std::string& s, std::size_t n);
std::string PadLeft(const std::string& s, std::size_t n);
