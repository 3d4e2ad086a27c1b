#pragma once

#include <span>
#include <string>
#include <vector>

// The options of one way of running without a window, by name without their dashes. Giving one
// of m_astrChoosers asks for it (one of them at most); m_astrOwn mean something only with it.
struct COptionFamily
{
    std::vector<std::string> m_astrChoosers;
    std::vector<std::string> m_astrOwn;
    bool m_bTakesArguments = true; // false: no test file or other argument goes with it
    std::vector<std::string> m_astrRepeatable = {}; // of m_astrOwn, those that may come again
};

// The conflict in a command line: astrGiven names each option given, in order and as often as
// it was given; astrArguments are the arguments that are no options. Empty when there is none,
// else the one line that names it: an option given twice (unless repeatable), options of two
// different ways of running or two choosers of one, an option without the one it goes with, an
// argument the chosen way of running does not take.
std::string OptionConflict(std::span<const std::string> astrGiven,
                           std::span<const std::string> astrArguments,
                           std::span<const COptionFamily> aFamilies);
