#pragma once

#include <signal.h>

namespace galopex {

class Progress;

// Ctrl+C during a long command. The first one works as "Detener": it stops `progress` for the
// rest of the run and the command goes on with what it has. A second one ends the process at
// once, removing the temporary files of the saves under way, as the signal does elsewhere.
// Lasts as long as the object; the handling it replaced comes back after.
class UserInterrupt {
  public:
    static constexpr const char* kStoppedMessage = "Proceso detenido por el usuario";

    explicit UserInterrupt(Progress& progress);
    ~UserInterrupt();
    UserInterrupt(const UserInterrupt&) = delete;
    UserInterrupt& operator=(const UserInterrupt&) = delete;

    // Whether a Ctrl+C has come.
    bool happened() const;

  private:
    struct sigaction previous_ {};
};

}  // namespace galopex
