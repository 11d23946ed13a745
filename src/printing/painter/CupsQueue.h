#pragma once

#include <QByteArray>
#include <string>

#include "printing/painter/PaperDocument.h"

namespace galopex {

// A CUPS print queue as the scheduler itself describes it. Qt sends a job without saying what
// CUPS answered, so the state, the paper and every job's acceptance are asked of CUPS here.
class CupsQueue {
  public:
    explicit CupsQueue(std::string name);

    // Why the queue cannot take a job now (missing, stopped, not accepting jobs); empty when
    // it can.
    std::string refusal() const;
    // The queue's default paper, its margins the edges CUPS reports outside the printable area.
    PaperSetup paper(bool landscape) const;
    // Sends one PDF document as a job named `title`. Empty when the queue accepted it (it has
    // a job number); otherwise why not.
    std::string send(const std::string& title, const QByteArray& pdf) const;

  private:
    std::string name_;
};

}  // namespace galopex
