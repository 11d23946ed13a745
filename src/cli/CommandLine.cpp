/*
 * Parses one command's words in a single pass. Valued options go into a map, flags into a list,
 * and the first plain word becomes the file. An unknown word, a repeat, a missing value or a
 * second file is refused with the usage error. Callers parse once through read(), then query
 * file(), value() and has(). The same object later prints usage errors and checks that an output
 * path is not one of the inputs.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "cli/SameFile.h"
#include "cli/Usage.h"

namespace galopex {

CommandLine::CommandLine(std::string command, std::string fileWhat, std::vector<std::string> valued,
                         std::vector<std::string> flags)
    : command_(std::move(command)),
      fileWhat_(std::move(fileWhat)),
      valued_(std::move(valued)),
      flags_(std::move(flags)) {}

bool CommandLine::isValued(const std::string& word) const {
    return std::find(valued_.begin(), valued_.end(), word) != valued_.end();
}

bool CommandLine::isFlag(const std::string& word) const {
    return std::find(flags_.begin(), flags_.end(), word) != flags_.end();
}

bool CommandLine::read(const std::vector<std::string>& args) {
    auto refuse = [this](const std::string& what) {
        usageError(what);
        return false;
    };
    bool optionsEnded = false;  // after "--" every word is a file name
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
        } else if (size_t equals = word.find('='); !optionsEnded && equals != std::string::npos &&
                                                   isValued(word.substr(0, equals))) {
            // "--name=TEXT" gives any text, even one that starts with "--".
            const std::string option = word.substr(0, equals);
            // Both spellings store into values_, so "--output=a --output b" is refused at the
            // second word whichever form came first.
            if (values_.count(option)) return refuse("opción repetida " + option);
            values_[option] = word.substr(equals + 1);
        } else if (!optionsEnded && (isValued(word) || isFlag(word))) {
            // has() catches a repeated flag; values_ catches a repeated valued option.
            if (values_.count(word) || has(word)) return refuse("opción repetida " + word);
            if (isFlag(word)) {
                given_.push_back(word);
                continue;
            }
            // An option in place of the value means the value was left out.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return refuse("falta el valor de " + word);
            // ++i consumes the value so the loop does not read it again as the file. For example,
            // ["a.xml", "--output", "b.txt"] gives file a.xml and value b.txt.
            values_[word] = args[++i];
        } else if (!optionsEnded && !word.empty() && word[0] == '-') {
            return refuse("opción desconocida " + word);
        } else if (file_.empty()) {
            file_ = word;
        } else {
            return refuse("sobra el argumento " + word);
        }
    }
    if (file_.empty()) return refuse("falta " + fileWhat_);
    return true;
}

bool CommandLine::read(const std::vector<std::string>& args,
                       const std::vector<std::string>& required) {
    // Required options are checked only after the whole line has parsed, so a wrong word is
    // reported before a missing option.
    if (!read(args)) return false;
    for (const std::string& option : required) {
        if (!value(option)) {
            usageError("falta " + option);
            return false;
        }
    }
    return true;
}

std::optional<std::string> CommandLine::value(const std::string& option) const {
    auto found = values_.find(option);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool CommandLine::has(const std::string& flag) const {
    return std::find(given_.begin(), given_.end(), flag) != given_.end();
}

int CommandLine::usageError(const std::string& what) const {
    std::cerr << "galopex-cli " << command_ << ": " << what << "\n\n" << usageText(command_);
    return kExitUsage;
}

bool CommandLine::overwritesAnInput(const std::string& output,
                                    const std::vector<std::optional<std::string>>& inputs) const {
    for (const std::optional<std::string>& input : inputs) {
        // Inputs that were not given, such as an absent --import, are empty and skipped.
        if (input && isSameFile(output, *input)) {
            usageError("el fichero de salida " + output + " es el mismo que " + *input);
            return true;
        }
    }
    return false;
}

// Only the last path component is kept, so "dir/apuestas.txt" gives "apuestas.txt".
std::string displayName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace galopex
