#pragma once

#include <QIODevice>
#include <string>

namespace galopex {

// An output device over an open file descriptor that keeps the first write error: the PDF
// writer goes on after a failed write, so the failure is read back here once it has finished.
// Writes are gathered into blocks, so thousands of small PDF pieces cost few system calls.
class DescriptorDevice : public QIODevice {
  public:
    explicit DescriptorDevice(int fd);
    ~DescriptorDevice() override;

    bool isSequential() const override { return true; }
    // Writes out what is gathered; false with failure() set when the descriptor refused it.
    bool flushBlock();
    // The errno of the first failed write, 0 while every write succeeded.
    int failure() const { return failure_; }

  protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    int fd_;
    int failure_ = 0;
    std::string block_;
};

}  // namespace galopex
