// galopex-manual: turns the user manual written in Markdown into the PDF the help button opens.
//   galopex-manual docs/manual.md ayudagalopex.pdf

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kResolution = 300;  // dots per inch of the layout; point sizes are converted
constexpr double kBodyPoints = 10.5;
constexpr double kFooterPoints = 8.0;
const QString kFontFamily = QStringLiteral("DejaVu Sans");
const QString kFooterText = QStringLiteral("GALOPEX — Manual de usuario");

const QColor kHeadingColour(22, 90, 50);
const QColor kHeaderShade(228, 238, 230);
const QColor kCodeShade(244, 244, 238);
const QColor kFooterColour(110, 110, 110);

// Page geometry is in the writer's pixels; lengths in text formats are in 96 dpi units that the
// layout scales to the writer itself.
double pixels(double points) {
    return points * kResolution / 72.0;
}
double formatUnits(double points) {
    return points * 96.0 / 72.0;
}

bool readText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Markdown gives headings their level only; here they get the manual's size and colour.
void styleHeading(const QTextBlock& block, int level) {
    const double sizes[] = {0, 22, 16, 13, 11.5, 11, 11};
    QTextCursor cursor(block);
    QTextBlockFormat spacing = block.blockFormat();
    spacing.setTopMargin(formatUnits(level <= 2 ? 14 : 9));
    spacing.setBottomMargin(formatUnits(4));
    cursor.setBlockFormat(spacing);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat characters;
    characters.setFontPointSize(sizes[level]);
    characters.setFontWeight(QFont::Bold);
    characters.setForeground(kHeadingColour);
    cursor.mergeCharFormat(characters);
}

// Body text a little more open than the default, and code lines on a shaded strip.
void styleParagraph(const QTextBlock& block) {
    QTextBlockFormat format = block.blockFormat();
    if (format.nonBreakableLines()) {
        format.setBackground(kCodeShade);
        format.setTopMargin(0);
        format.setBottomMargin(0);
        format.setLeftMargin(formatUnits(6));
    } else {
        format.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
    }
    QTextCursor(block).setBlockFormat(format);
}

// Tables with room in their cells, thin rules and a shaded header row.
void styleTable(QTextTable* table) {
    QTextTableFormat format = table->format();
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(QColor(150, 150, 150));
    format.setBorderCollapse(true);
    format.setCellPadding(formatUnits(3));
    format.setCellSpacing(0);
    format.setHeaderRowCount(1);
    format.setTopMargin(formatUnits(2));
    format.setBottomMargin(formatUnits(6));
    table->setFormat(format);
    for (int column = 0; column < table->columns(); ++column) {
        QTextTableCell cell = table->cellAt(0, column);
        QTextCharFormat header = cell.format();
        header.setBackground(kHeaderShade);
        cell.setFormat(header);
    }
}

void styleDocument(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level >= 1 && level <= 6)
            styleHeading(block, level);
        else
            styleParagraph(block);
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) styleTable(table);
}

// A heading at the foot of a page, with no room for a few lines of its text, starts the next.
void keepHeadingsWithTheirText(QTextDocument& document) {
    const double pageHeight = document.pageSize().height();
    const double room = pixels(kBodyPoints * 5);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0) continue;
        const QRectF place = layout->blockBoundingRect(block);
        const double top = std::fmod(place.top(), pageHeight);
        if (top + place.height() + room <= pageHeight) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
        // A local change leaves the pages after it half laid out; lay the whole text out again.
        document.markContentsDirty(0, document.characterCount());
    }
}

QPageLayout manualPage() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 14),
                       QPageLayout::Millimeter);
}

void drawFooter(QPainter& painter, const QRectF& area, int pageNumber) {
    QFont font(kFontFamily);
    font.setPointSizeF(kFooterPoints);
    painter.setFont(font);
    painter.setPen(kFooterColour);
    painter.drawLine(area.topLeft(), area.topRight());
    const QRectF text = area.adjusted(0, pixels(3), 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, kFooterText);
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop, QString::number(pageNumber));
}

void drawPages(QTextDocument& document, QPdfWriter& writer) {
    QPainter painter(&writer);
    const QSizeF page = document.pageSize();
    const QRectF footer(0, page.height() + pixels(6), page.width(), pixels(kFooterPoints * 2));
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0) writer.newPage();
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.setClipRect(QRectF(QPointF(0, 0), page));  // no line may run into the footer
        painter.translate(0, -shown.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        drawFooter(painter, footer, index + 1);
    }
}

bool writePdf(const QString& markdown, const QString& outputPath) {
    QPdfWriter writer(outputPath);
    writer.setResolution(kResolution);
    writer.setPageLayout(manualPage());
    writer.setTitle(QStringLiteral("GALOPEX - Manual de usuario"));
    writer.setCreator(QStringLiteral("galopex-manual"));

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    QFont body(kFontFamily);
    body.setPointSizeF(kBodyPoints);
    document.setDefaultFont(body);
    document.setMarkdown(markdown);
    // The layout moves a line that would cross a page's edge only within the margins it keeps.
    document.setDocumentMargin(formatUnits(4));
    styleDocument(document);
    const QSizeF area = writer.pageLayout().paintRectPixels(kResolution).size();
    document.setPageSize(QSizeF(area.width(), area.height() - pixels(kFooterPoints * 3)));
    keepHeadingsWithTheirText(document);
    drawPages(document, writer);
    return QFileInfo(outputPath).size() > 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "uso: galopex-manual MANUAL.md SALIDA.pdf\n");
        return 2;
    }
    QString markdown;
    if (!readText(arguments[1], markdown)) {
        std::fprintf(stderr, "galopex-manual: no se puede leer %s\n", qPrintable(arguments[1]));
        return 1;
    }
    if (!writePdf(markdown, arguments[2])) {
        std::fprintf(stderr, "galopex-manual: no se puede escribir %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
