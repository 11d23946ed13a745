/*
 * Runs the command-line print commands under hostile conditions. These include an output path that
 * is also an input, a full device or filesystem, a killed or interrupted process, queues that take
 * no jobs, very long printer names and a FIFO as the printer configuration. It also checks where
 * the first ink lands relative to the page's printable corner. Each test gets a temporary folder
 * holding a three-bet file. Results are read back with pdftoppm and pdftotext, and positions are
 * measured by firstInk in twips. Tests that need root or the CUPS queues skip without them, unless
 * CI requires the queues.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <filesystem>
#include <string>

#include "CliRun.h"
#include "PdfQueue.h"
#include "RenderedPdf.h"
#include "TestFiles.h"

namespace galopex {
namespace {

using test::CliRun;
using test::runCli;

constexpr int kDpi = 288;
// 1440 / 288 = 5 twips per pixel; the 2-pixel tolerances below are 10 twips.
constexpr double kTwipsPerPixel = 1440.0 / kDpi;
const char* const kBets = "010509131820\r\n020406080911\r\n151617181920\r\n";

std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// The top-left corner of everything inked on a page, in twips from the page's corner.
QPointF firstInk(const QImage& page) {
    // left and top start at the image's size, so a blank page reports its own width and height,
    // far from any expected mark.
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    int left = gray.width();
    int top = gray.height();
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            if (gray.constScanLine(y)[x] < 128) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    // Pixel 30 becomes 30 * 5 = 150 twips.
    return {left * kTwipsPerPixel, top * kTwipsPerPixel};
}

// Files a save leaves beside its target while it writes.
int temporaryFilesIn(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".galopex-", 0) == 0) ++count;
    return count;
}

class TrustedPrint : public testing::Test {
  protected:
    void SetUp() override { std::ofstream(folder / "bets.txt", std::ios::binary) << kBets; }
    std::string path(const std::string& name) const { return quoted(folder / name); }
    QString qpath(const std::string& name) const {
        return QString::fromStdString((folder / name).string());
    }

    test::TempFolder folder{"trusted"};
};

TEST_F(TrustedPrint, OutputThatIsAnInputIsRefusedAndLeftAlone) {
    // The link names bets.txt under another path, so a refusal must compare the files themselves,
    // not their names.
    std::filesystem::create_symlink(folder / "bets.txt", folder / "link.txt");
    std::filesystem::copy_file(test::fixture("summary_plain.xml"), folder / "base.xml");
    // The base's bytes are kept to prove every refused run leaves them unchanged.
    const std::string base = test::fileBytes(folder / "base.xml");
    struct Case {
        const char* name;
        std::string arguments;
    };
    const Case cases[] = {
        {"bets", "coupons " + path("bets.txt") + " --pdf " + path("bets.txt")},
        {"bets through a link", "coupons " + path("bets.txt") + " --pdf " + path("link.txt")},
        {"base", "coupon-summary " + path("base.xml") + " --pdf " + path("base.xml")},
        {"imported bets", "coupon-summary " + path("base.xml") + " --import " + path("bets.txt") +
                              " --pdf " + path("link.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = runCli(folder, c.arguments);
        // Each case is refused with exit 2, and the inputs are compared after every case.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("es el mismo que"), std::string::npos) << run.err;
        EXPECT_EQ(test::fileBytes(folder / "bets.txt"), kBets);
        EXPECT_EQ(test::fileBytes(folder / "base.xml"), base);
    }
}

TEST_F(TrustedPrint, SummaryOnAFullDeviceIsAPrintError) {
    const CliRun run = runCli(
        folder, "coupon-summary '" + test::fixture("summary_plain.xml") + "' --pdf /dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (no se puede escribir el "
                           "fichero \"/dev/full\": No queda espacio en el disco)"),
              std::string::npos)
        << run.err;
}

// A small filesystem with `free` bytes left; only root may mount one.
class FullDisk {
  public:
    // Mounts only when running as root; otherwise mounted_ stays false and the test skips.
    FullDisk(const std::filesystem::path& where, size_t free) : where_(where) {
        std::filesystem::create_directories(where_);
        mounted_ =
            ::geteuid() == 0 && ::mount("tmpfs", where_.c_str(), "tmpfs", 0, "size=256k") == 0;
        if (!mounted_) return;
        std::ofstream filler(where_ / "filler", std::ios::binary);
        // The filler takes all but `free` bytes: with 24 * 1024 free, 256 * 1024 - 24576 = 237568
        // bytes of 'x'.
        filler << std::string(256 * 1024 - free, 'x');
    }
    ~FullDisk() {
        // Unmounts only what this object mounted, at the end of the test.
        if (mounted_) ::umount(where_.c_str());
    }
    bool mounted() const { return mounted_; }

  private:
    std::filesystem::path where_;
    bool mounted_ = false;
};

TEST_F(TrustedPrint, PdfThatDoesNotFitLeavesThePreviousOneWhole) {
    FullDisk disk(folder / "small", 24 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "a full filesystem needs root to mount a small tmpfs";
    // Fourteen coupons make a PDF larger than the 24 KiB left on the small filesystem.
    test::writeManyBets(folder / "many.txt", 14);
    std::ofstream(folder / "small" / "out.pdf", std::ios::binary) << "previous";
    const CliRun run =
        runCli(folder, "coupons " + path("many.txt") + " --pdf " + path("small/out.pdf"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No queda espacio en el disco"), std::string::npos) << run.err;
    // No coupon counts as printed when the file could not be completed.
    EXPECT_EQ(run.out, "Boletos impresos : 0\n");
    EXPECT_TRUE(test::fileBytes(folder / "small" / "out.pdf") == "previous")
        << "the old PDF was replaced";
    // No temporary file is left beside the target after the failure.
    EXPECT_EQ(temporaryFilesIn(folder / "small"), 0);
    // With room enough the same print goes through: the failure was the disk's.
    std::filesystem::remove(folder / "small" / "filler");
    EXPECT_EQ(
        runCli(folder, "coupons " + path("many.txt") + " --pdf " + path("small/out.pdf")).status,
        0);
    // 20 dpi is enough to count the 14 pages.
    EXPECT_EQ(test::renderPdf(qpath("small/out.pdf"), 20).size(), 14u);
}

TEST_F(TrustedPrint, KilledPrintLeavesThePreviousPdfWhole) {
    // Twenty thousand bets keep the print running long enough to be killed mid-write.
    test::writeManyBets(folder / "many.txt", 20000);
    std::ofstream(folder / "out.pdf", std::ios::binary) << "previous";
    QProcess cli;
    test::startCli(
        cli, folder,
        {QStringLiteral("coupons"), qpath("many.txt"), QStringLiteral("--pdf"), qpath("out.pdf")});
    // Killed once it is writing pages, wherever it writes them.
    QElapsedTimer writing;
    // Polls every 20 ms until a temporary file appears or out.pdf changes, the first sign that
    // pages are being written.
    while (cli.state() == QProcess::Running && !writing.isValid()) {
        if (temporaryFilesIn(folder.path()) > 0 ||
            test::fileBytes(folder / "out.pdf") != "previous")
            writing.start();
        cli.waitForFinished(20);
    }
    while (cli.state() == QProcess::Running && writing.elapsed() < 500) cli.waitForFinished(20);
    // If the process already ended, the kill below would test nothing.
    ASSERT_EQ(cli.state(), QProcess::Running) << cli.readAllStandardError().toStdString();
    const pid_t pid = static_cast<pid_t>(cli.processId());
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGTERM);
    ASSERT_TRUE(cli.waitForFinished(60000));
    // SIGTERM ends the process without a normal exit, which QProcess reports as CrashExit.
    EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit);
    // The old PDF must keep its bytes, and no temporary file may remain.
    EXPECT_TRUE(test::fileBytes(folder / "out.pdf") == "previous") << "the old PDF was replaced";
    EXPECT_EQ(temporaryFilesIn(folder.path()), 0);
}

TEST_F(TrustedPrint, CtrlCStopsAfterTheCouponBeingPrinted) {
    test::writeManyBets(folder / "many.txt", 20000);
    QProcess cli;
    test::startCli(cli, folder,
                   {QStringLiteral("coupons"), qpath("many.txt"), QStringLiteral("--progress"),
                    QStringLiteral("--pdf"), qpath("out.pdf")});
    QByteArray progress;
    // "Boleto 2" on stderr means the first coupon is done, so the interrupt comes mid-run.
    while (cli.state() == QProcess::Running && !progress.contains("Boleto 2")) {
        cli.waitForReadyRead(100);
        progress += cli.readAllStandardError();
    }
    ASSERT_EQ(cli.state(), QProcess::Running) << progress.toStdString();
    const pid_t pid = static_cast<pid_t>(cli.processId());
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGINT);
    ASSERT_TRUE(cli.waitForFinished(60000));
    progress += cli.readAllStandardError();
    // SIGINT is handled: the program finishes the coupon in hand, closes the PDF and exits
    // normally with 0.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 0) << progress.toStdString();
    EXPECT_TRUE(progress.contains("de 20000")) << progress.toStdString();
    EXPECT_TRUE(progress.contains("Impresión detenida")) << progress.toStdString();
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    const auto sent = QRegularExpression(QStringLiteral("Boletos impresos : (\\d+)")).match(out);
    ASSERT_TRUE(sent.hasMatch()) << out.toStdString();
    const int pages = sent.captured(1).toInt();
    // More than one coupon but not all 20000 shows the stop came partway.
    EXPECT_GT(pages, 1);
    EXPECT_LT(pages, 20000);
    // Every coupon said to be printed is a page of a whole PDF file.
    EXPECT_EQ(test::pdfText(qpath("out.pdf")).count(QStringLiteral("Apu.: ")), pages);
}

TEST_F(TrustedPrint, QueueThatTakesNoJobsIsAPrintErrorAndCountsNothing) {
    struct Case {
        const char* queue;
        const char* why;
    };
    // Two queues, one rejecting jobs and one stopped, each with its own reason in the message.
    for (const Case& c :
         {Case{"GALOPEX-REJECT", "no acepta trabajos"}, Case{"GALOPEX-STOPPED", "está detenida"}}) {
        SCOPED_TRACE(c.queue);
        // GTEST_SKIP returns from the whole test, so a missing first queue skips the second case
        // too.
        if (!QPrinterInfo::availablePrinterNames().contains(QString::fromLatin1(c.queue))) {
            if (test::pdfQueueRequired()) FAIL() << "no queue " << c.queue;
            GTEST_SKIP() << "no queue " << c.queue << "; scripts/ensure-cups.sh sets it up";
        }
        const std::string message = std::string(
                                        "ERROR: SE HA PRODUCIDO UN ERROR AL IMPRIMIR (la "
                                        "impresora \"") +
                                    c.queue + "\" " + c.why + ")";
        const CliRun coupons =
            runCli(folder, "coupons " + path("bets.txt") + " --printer " + c.queue);
        EXPECT_EQ(coupons.status, 1);
        // Nothing counts as printed when the queue refuses the job.
        EXPECT_EQ(coupons.out, "Boletos impresos : 0\n");
        EXPECT_NE(coupons.err.find(message), std::string::npos) << coupons.err;
        const CliRun summary =
            runCli(folder, "coupon-summary '" + test::fixture("summary_plain.xml") +
                               "' --printer " + c.queue);
        EXPECT_EQ(summary.status, 1);
        EXPECT_NE(summary.err.find(message), std::string::npos) << summary.err;
    }
}

TEST_F(TrustedPrint, LongNamesAreCutInMessages) {
    // A 100000-character printer name must be shortened in the error message to keep stderr under
    // 1000 bytes.
    const std::string name(100000, 'A');
    const CliRun run = runCli(folder, "coupons " + path("bets.txt") + " --printer " + name);
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.err.size(), 1000u);
    EXPECT_NE(run.err.find("no existe la impresora \"AAAA"), std::string::npos) << run.err;
}

TEST_F(TrustedPrint, FifoAsPrinterConfigurationGivesTheDefaults) {
    std::filesystem::create_directories(folder / "galopex");
    // A FIFO in place of the configuration file; opening it for reading would wait for a writer.
    ASSERT_EQ(::mkfifo((folder / "galopex" / "config_imp.txt").c_str(), 0600), 0);
    QProcess cli;
    test::startCli(cli, folder,
                   {QStringLiteral("coupons"), qpath("bets.txt"), QStringLiteral("--to"),
                    QStringLiteral("1"), QStringLiteral("--pdf"), qpath("fifo.pdf")});
    // A read that waited for a writer would never end.
    const bool ended = cli.waitForFinished(30000);
    // Kills a hung child so the test fails rather than leaving the process behind.
    if (!ended) cli.kill();
    ASSERT_TRUE(ended);
    const std::string err = cli.readAllStandardError().toStdString();
    ASSERT_EQ(cli.exitCode(), 0) << err;
    // The FIFO is reported as not a regular file, yet the print succeeds with the defaults.
    EXPECT_NE(err.find("no es un fichero normal"), std::string::npos) << err;
    // The default offsets, 1000 and 1000: the first mark 150 and 120 twips further.
    const QPointF ink = firstInk(test::renderPdf(qpath("fifo.pdf"), kDpi).at(0));
    // The default 1000-twip offsets plus the first mark's 150 and 120 give 1150 and 1120.
    EXPECT_NEAR(ink.x(), 1150, 2 * kTwipsPerPixel);
    EXPECT_NEAR(ink.y(), 1120, 2 * kTwipsPerPixel);
}

TEST_F(TrustedPrint, OffsetsCountFromThePrintableCorner) {
    struct Case {
        int top;
        int left;
        QPointF firstMark;  // twips
    };
    // With top -100 and left 300 the first mark lands at 300 + 150 = 450 across and -100 + 120 =
    // 20 down.
    for (const Case& c : {Case{0, 0, {150, 120}}, Case{-100, 300, {450, 20}}}) {
        // top differs between the two cases, so it identifies each case in failures.
        SCOPED_TRACE(c.top);
        const std::string pdf = "at" + std::to_string(c.top) + ".pdf";
        ASSERT_EQ(runCli(folder, "coupons " + path("bets.txt") + " --to 1 --top " +
                                     std::to_string(c.top) + " --left " + std::to_string(c.left) +
                                     " --pdf " + path(pdf))
                      .status,
                  0);
        const QPointF ink = firstInk(test::renderPdf(qpath(pdf), kDpi).at(0));
        EXPECT_NEAR(ink.x(), c.firstMark.x(), 2 * kTwipsPerPixel);
        EXPECT_NEAR(ink.y(), c.firstMark.y(), 2 * kTwipsPerPixel);
    }
    // The summary's lines start 2000 twips from the left and 1000 from the top.
    ASSERT_EQ(runCli(folder, "coupon-summary '" + test::fixture("summary_plain.xml") + "' --pdf " +
                                 path("summary.pdf"))
                  .status,
              0);
    const QPointF text = firstInk(test::renderPdf(qpath("summary.pdf"), kDpi).at(0));
    // The summary's first ink must fall within 100 twips across and 150 down of the 2000, 1000
    // start.
    EXPECT_GE(text.x(), 2000);
    EXPECT_LT(text.x(), 2100);
    EXPECT_GE(text.y(), 1000);
    EXPECT_LT(text.y(), 1150);
}

TEST_F(TrustedPrint, QueuePrintsFromThePrintableCorner) {
    const QString queue = test::pdfQueueFolder();
    if (queue.isEmpty() && test::pdfQueueRequired())
        FAIL() << test::pdfQueueMissing().toStdString();
    if (queue.isEmpty()) GTEST_SKIP() << test::pdfQueueMissing().toStdString();
    // Only this test prints coupons "of 1": the other tests may use the queue at the same time.
    std::ofstream(folder / "one.txt", std::ios::binary) << "010509131820\r\n";
    const QString job = QStringLiteral("GALOPEX_boleto_1_de_1_");
    // Earlier files are cleared so the wait finds only this run's job.
    test::clearQueueFiles(queue, job);
    const CliRun run =
        runCli(folder, "coupons " + path("one.txt") + " --top 0 --left 0 --printer GALOPEX-PDF");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Boletos impresos : 1\n");
    const QStringList files = test::waitForQueueFiles(queue, job, 1);
    ASSERT_EQ(files.size(), 1);
    // The queue's printable area is the whole page.
    const QPointF ink = firstInk(test::renderPdf(files[0], kDpi).at(0));
    // Zero offsets place the first mark at 150, 120 from the page's own corner.
    EXPECT_NEAR(ink.x(), 150, 2 * kTwipsPerPixel);
    EXPECT_NEAR(ink.y(), 120, 2 * kTwipsPerPixel);
}

TEST_F(TrustedPrint, SummaryOfABaseStatesTheBetsItsCalculationGives) {
    const std::string base = "'" + test::fixture("summary_plain.xml") + "'";
    const CliRun calculated = runCli(folder, "calculate " + base + " --output " + path("c.txt"));
    ASSERT_EQ(calculated.status, 0) << calculated.err;
    // The bet count is taken from the calculate command's output, so the summary is compared with
    // a real calculation.
    const auto bets = QRegularExpression(QStringLiteral("Apu. reducción : (\\d+)"))
                          .match(QString::fromStdString(calculated.out));
    ASSERT_TRUE(bets.hasMatch());
    ASSERT_GT(bets.captured(1).toInt(), 0);
    ASSERT_EQ(runCli(folder, "coupon-summary " + base + " --pdf " + path("s.pdf")).status, 0);
    const QString text = test::pdfText(qpath("s.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Nº de Apuestas : ") + bets.captured(1)))
        << text.toStdString();
    // A base whose calculation fails is refused, not summed up as 0 bets.
    const CliRun refused =
        runCli(folder, "coupon-summary '" + test::fixture("summary_filters.xml") + "' --pdf " +
                           path("f.pdf"));
    // A base whose calculation fails gives exit 1, an error and no PDF.
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("ERROR"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "f.pdf"));
}

}  // namespace
}  // namespace galopex
