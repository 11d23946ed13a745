#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace galopex {

// The words given to one galopex-cli command: one file argument and options, some followed by
// a value and some standing alone; after "--" every word is a file name. A value may also be
// joined to its option ("--name=--texto"), which takes any text. Wrong words, a repeated option
// and a value that is itself an option ("--output --cycles") are usage errors.
class CommandLine {
  public:
    // `command` names the command in messages; `fileWhat` says what the file argument is
    // ("el fichero BASE"); `valued` lists the options that take a value, `flags` the others.
    CommandLine(std::string command, std::string fileWhat, std::vector<std::string> valued,
                std::vector<std::string> flags = {});

    // Reads the words; on a wrong one prints the usage error and returns false.
    bool read(const std::vector<std::string>& args);
    // Like read(), and also requires each of `options` to be given.
    bool read(const std::vector<std::string>& args, const std::vector<std::string>& required);

    const std::string& file() const { return file_; }
    std::optional<std::string> value(const std::string& option) const;
    bool has(const std::string& flag) const;

    // Prints "galopex-cli <command>: <what>" with the usage text; returns the usage status.
    int usageError(const std::string& what) const;
    // Whether `output` is the very file of one of the given inputs; prints the usage error
    // when it is, since writing it would destroy what is being read.
    bool overwritesAnInput(const std::string& output,
                           const std::vector<std::optional<std::string>>& inputs) const;

  private:
    bool isValued(const std::string& word) const;
    bool isFlag(const std::string& word) const;

    std::string command_;
    std::string fileWhat_;
    std::vector<std::string> valued_;
    std::vector<std::string> flags_;
    std::string file_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> given_;
};

// What a window shows as a file's name: the name without its folder.
std::string displayName(const std::string& path);

}  // namespace galopex
