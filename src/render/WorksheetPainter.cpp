/*
 * Draws a worksheet's HTML blocks and page footers on a paged device in two passes. placed() first
 * lays out each block at a fixed resolution and gives it a page and a top, so the page count is
 * known before the first footer is drawn. drawWorksheet then follows the placements in order,
 * turning pages as they require, with the painter scaled from layout units to the device's.
 * writePdf runs this on a PDF writer set to A4.
 */
#include "render/WorksheetPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace render {
namespace {

// The blocks are laid out at this resolution, whatever the device's, so
// the sizes their HTML gives in pixels keep their proportion to the text.
constexpr qreal kLayoutDpi = 96;
constexpr qreal kGapAfterBlock = 14;
constexpr qreal kFooterHeight = 24;
constexpr qreal kMarginMillimetres = 15;

QFont sheetFont()
{
    QFont font;
    // Every one of them has the French letters and signs: œ, «, », €.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(11.5);
    return font;
}

// Only its resolution matters: the documents measure their text by it and are drawn elsewhere.
QPaintDevice &layoutDevice()
{
    // One for each thread of the converter's -j.
    thread_local QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 96 / 0.0254 is 3779.5, rounded to 3780 dots per metre.
        const int dotsPerMetre = qRound(kLayoutDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

std::unique_ptr<QTextDocument> laidOut(const QString &html, qreal width)
{
    auto document = std::make_unique<QTextDocument>();
    // Set before the HTML, so the text is measured at the layout's resolution. The document keeps
    // this pointer to a thread's own image, so it must be drawn and destroyed on the thread that
    // laid it out.
    document->documentLayout()->setPaintDevice(&layoutDevice());
    document->setDefaultFont(sheetFont());
    document->setDocumentMargin(0);
    document->setHtml(html);
    document->setTextWidth(width);
    return document;
}

// Where each block goes: its page, its top on that page, and for a block
// taller than a page the page its layout was broken into.
struct Placement
{
    std::unique_ptr<QTextDocument> document;
    int page = 0;
    qreal top = 0;
    bool broken = false;
};

struct Pages
{
    std::vector<Placement> placements;
    int count = 1;
};

Pages placed(const QList<WorksheetBlock> &blocks, QSizeF room)
{
    std::vector<Placement> placements;
    int page = 0;
    qreal y = 0;
    for (const WorksheetBlock &block : blocks) {
        Placement p{laidOut(block.html, room.width())};
        const qreal height = p.document->size().height();
        // With a room 900 high and y at 800, a block of 150 would end at 950 and goes to the next
        // page. The test of y keeps a block that starts a page, or is too tall for one, from
        // leaving an empty page before it.
        if (y > 0 && (block.startsPage || y + height > room.height())) {
            ++page;
            y = 0;
        }
        p.page = page;
        p.top = y;
        if (height > room.height()) {
            // Broken where its own layout puts the page ends, so no line is cut.
            p.broken = true;
            p.document->setPageSize(room);
            // A block 2100 high in a room of 900 takes 3 pages: page rises by 2 and y becomes 2100
            // - 2 * 900 = 300, the part used on its last page. The size is read again because
            // breaking into pages can move lines down.
            page += p.document->pageCount() - 1;
            y = p.document->size().height() - (p.document->pageCount() - 1) * room.height();
        } else {
            y += height;
        }
        y += kGapAfterBlock;
        placements.push_back(std::move(p));
    }
    // Without any block this still gives one page, which gets its footer.
    return {std::move(placements), page + 1};
}

void drawFooter(QPainter &painter, const QSizeF &room, const QString &title, int page, int pageCount)
{
    painter.save();
    // 8 points make 8 * 96 / 72 = 10.67, so 11 units.
    QFont font = sheetFont();
    // In the layout's units, which the painter scales to the device's.
    font.setPixelSize(qRound(8 * kLayoutDpi / 72));
    painter.setFont(font);
    painter.setPen(QColor(0x66, 0x66, 0x66));
    const QRectF foot(0, room.height(), room.width(), kFooterHeight);
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, title);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1 / %2").arg(page).arg(pageCount));
    painter.restore();
}

void drawPart(QPainter &painter, QTextDocument &document, qreal top, const QRectF &part)
{
    painter.save();
    // Brings the part's top to the given top: for the second page of a broken block, 900 down in
    // its document, the shift is -900.
    painter.translate(0, top - part.top());
    document.drawContents(&painter, part);
    painter.restore();
}

} // namespace

void setUpSheetPages(QPagedPaintDevice &device)
{
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                    QPageLayout::Millimeter));
}

bool drawWorksheet(const Worksheet &sheet, bool withKey, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // A device of 1200 dots per inch gives 12.5. The paintable area is divided by it, so that room
    // is in the same units as the blocks, less the strip kept for the footer.
    const qreal scale = device.logicalDpiY() / kLayoutDpi;
    painter.scale(device.logicalDpiX() / kLayoutDpi, scale);
    const QRectF paintable = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const QSizeF room(paintable.width() / scale, paintable.height() / scale - kFooterHeight);

    const Pages pages = placed(worksheet::blocks(sheet, withKey), room);
    const int pageCount = pages.count;
    int page = 0;
    // Draws the footer of each page as it leaves it, so the last page's is drawn after the loop.
    // It only goes forward, which suits placements whose pages never decrease.
    const auto turnTo = [&](int next) {
        while (page < next) {
            drawFooter(painter, room, sheet.title, page + 1, pageCount);
            device.newPage();
            ++page;
        }
    };
    for (const Placement &p : pages.placements) {
        turnTo(p.page);
        if (!p.broken) {
            drawPart(painter, *p.document, p.top, QRectF(QPointF(0, 0), p.document->size()));
            continue;
        }
        // Each pass draws one page-high slice of the document. The top is 0 because placed()
        // starts a broken block on an empty page.
        for (int n = 0; n < p.document->pageCount(); ++n) {
            turnTo(p.page + n);
            drawPart(painter, *p.document, 0, QRectF(0, n * room.height(), room.width(), room.height()));
        }
    }
    turnTo(pageCount - 1);
    drawFooter(painter, room, sheet.title, pageCount, pageCount);
    return painter.end();
}

bool writePdf(const Worksheet &sheet, bool withKey, QIODevice &out)
{
    QPdfWriter writer(&out);
    writer.setTitle(sheet.title);
    writer.setCreator(QStringLiteral("Tavrona Lexima"));
    // The page layout has to be set before drawWorksheet begins painting, which reads the room
    // from it.
    setUpSheetPages(writer);
    return drawWorksheet(sheet, withKey, writer);
}

} // namespace render
