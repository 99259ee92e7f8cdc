// The simulator's check of a script or a record: played as the simulator plays it, every answer held against the "#> " line after it.
#pragma once

#include <iosfwd>
#include <streambuf>

#include "i18n/catalog.h"

namespace commands {

// Runs the lines of `in` in the simulator until they end or the game ends,
// comparing each answer with the "#> " lines that follow its command. The
// first difference, the first command the game refuses, a record (one that
// begins as a record does) without its closing block, or input that cannot
// be read ends the check with one `error: ` line on `err` (a difference or a
// refusal names its line) and status 1; otherwise `out` gets one line saying
// how many answers were checked, and the status is 0.
// `lang` finds its languages among `catalogues`, as in the simulator's run.
int check(std::streambuf& in, std::ostream& out, std::ostream& err,
          i18n::Catalogues catalogues = i18n::Catalogues({}, nullptr));

}  // namespace commands
