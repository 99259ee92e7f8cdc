// One line: its command found in the table, its words counted, its handler run.
#include "commands/runner.h"

#include <ostream>
#include <utility>
#include <vector>

#include "commands/command_table.h"
#include "commands/words.h"

namespace commands {

Runner::Runner(Game& game, std::ostream& out, std::ostream& err, Wait wait, Restart restart)
    : game_(&game), out_(out), err_(err), wait_(std::move(wait)), restart_(std::move(restart)) {
  if (!restart_) restart_ = [](const saves::Contents&) { return std::string("a saved game cannot be loaded here"); };
}

// execute() never clears failed_, so one bad line marks the whole run, while last_error_ keeps
// only the latest reason.
void Runner::fail(const std::string& reason) {
  err_ << "error: " << reason << '\n';
  failed_ = true;
  last_error_ = reason;
}

void Runner::execute(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // The destructor flushes on every way out of execute(), the early returns included.
  struct Flush {
    std::ostream& out;
    ~Flush() { out.flush(); }
  } flush_answers{out_};
  const std::vector<std::string_view> words = split_words(line);
  if (words.empty() || words[0].front() == '#') return;
  const Command* command = find_command(words[0]);
  if (!command) return fail("unknown command " + quoted(words[0]));
  const std::size_t count = words.size() - 1;
  if (count < command->least || count > command->most) {
    if (!command->takes.empty()) return fail(std::string(command->takes));
    return fail(quoted(words[0]) + " takes " + std::to_string(command->least) + " argument" +
                (command->least == 1 ? "" : "s"));
  }
  // The arguments are views into the caller's line, so its bytes must last until the handler
  // returns. For "key 13", count is 1 and args holds "13".
  const std::span<const std::string_view> args(words.data() + 1, count);
  // As written, from the first argument to the end of the last.
  const std::string_view arguments =
      count == 0 ? std::string_view{}
                 : std::string_view(args.front().data(),
                                    static_cast<std::size_t>(args.back().data() + args.back().size() - args.front().data()));
  Call call{*game_, args, arguments, out_, wait_, restart_};
  // A handler that opens a message box can lead back into execute() before it returns, through
  // Interpreter::run_message_loop(). The words and the call are therefore locals, while the
  // failure state is shared by the inner and outer lines.
  if (const std::string reason = command->run(call); !reason.empty()) fail(reason);
}

}  // namespace commands
