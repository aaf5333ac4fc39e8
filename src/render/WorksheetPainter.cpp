#include "render/WorksheetPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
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

// The part of a block's layout, from one height of it to another, that a
// page shows with its top at top.
struct Part
{
    int page = 0;
    qreal top = 0;
    qreal from = 0;
    qreal to = 0;
};

struct Placement
{
    std::unique_ptr<QTextDocument> document;
    std::vector<Part> parts;
    bool flows = false;
};

struct Pages
{
    std::vector<Placement> placements;
    int count = 1;
};

// The heights a layout may be broken at, top to bottom, so that no line is
// cut: the end of each of its lines, and of each table, kept whole.
std::vector<qreal> breaks(const QTextDocument &document)
{
    std::vector<qreal> bottoms;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame *table = it.currentFrame()) {
            bottoms.push_back(layout->frameBoundingRect(const_cast<QTextFrame *>(table)).bottom());
            continue;
        }
        const QTextLayout *lines = it.currentBlock().layout();
        for (int n = 0; n < lines->lineCount(); ++n) {
            const QTextLine line = lines->lineAt(n);
            bottoms.push_back(lines->position().y() + line.y() + line.height());
        }
    }
    return bottoms;
}

// Whether a page can hold every piece between two breaks.
bool breaksFit(const std::vector<qreal> &bottoms, qreal pageHeight)
{
    qreal last = 0;
    for (const qreal bottom : bottoms) {
        if (bottom - last > pageHeight)
            return false;
        last = bottom;
    }
    return true;
}

// The block laid out, or its other layout when that one is shorter.
std::unique_ptr<QTextDocument> shorterLayout(const WorksheetBlock &block, qreal width)
{
    std::unique_ptr<QTextDocument> document = laidOut(block.html, width);
    if (!block.orElse.isEmpty()) {
        std::unique_ptr<QTextDocument> other = laidOut(block.orElse, width);
        if (other->size().height() < document->size().height())
            document = std::move(other);
    }
    return document;
}

class Placer
{
public:
    explicit Placer(QSizeF room) : room_(room) {}

    Placement place(const WorksheetBlock &block)
    {
        Placement p{shorterLayout(block, room_.width()), {}, block.flows};
        // The parts of one long text follow each other without a gap.
        if (y_ > 0 && !(block.flows && lastFlowed_))
            y_ += kGapAfterBlock;
        lastFlowed_ = block.flows;
        if (block.startsPage && y_ > 0)
            nextPage();
        if (block.flows)
            flow(p);
        else
            keepWhole(p);
        return p;
    }
    int pageCount() const { return page_ + 1; }

private:
    void nextPage()
    {
        ++page_;
        y_ = 0;
    }

    // Broken between two lines wherever the page ends, from where the
    // block before it ended: only this block's own lines are looked at.
    void flow(Placement &p)
    {
        qreal from = 0;
        qreal last = 0;
        for (const qreal bottom : breaks(*p.document)) {
            if (y_ + bottom - from > room_.height() && (last > from || y_ > 0)) {
                if (last > from) {
                    p.parts.push_back({page_, y_, from, last});
                    from = last;
                }
                nextPage();
            }
            last = bottom;
        }
        const qreal end = std::max(p.document->size().height(), last);
        p.parts.push_back({page_, y_, from, end});
        y_ += end - from;
    }

    // On the next page when it does not fit on this one. A block taller
    // than a page starts where it falls and goes on over the next ones,
    // broken between its lines, so that no page holds the heading alone;
    // one with a table taller than a page starts a page and is broken
    // where its own layout puts the page ends.
    void keepWhole(Placement &p)
    {
        const qreal height = p.document->size().height();
        if (height > room_.height() && breaksFit(breaks(*p.document), room_.height())) {
            flow(p);
            return;
        }
        if (y_ > 0 && y_ + height > room_.height())
            nextPage();
        if (height <= room_.height()) {
            p.parts.push_back({page_, y_, 0, height});
            y_ += height;
            return;
        }
        p.document->setPageSize(room_);
        const int pages = p.document->pageCount();
        for (int n = 0; n < pages; ++n)
            p.parts.push_back({page_ + n, 0, n * room_.height(), (n + 1) * room_.height()});
        page_ += pages - 1;
        y_ = p.document->size().height() - (pages - 1) * room_.height();
    }

    QSizeF room_;
    int page_ = 0;
    qreal y_ = 0;
    bool lastFlowed_ = false;
};

Pages placed(const QList<WorksheetBlock> &blocks, QSizeF room)
{
    Placer placer(room);
    std::vector<Placement> placements;
    placements.reserve(blocks.size());
    for (const WorksheetBlock &block : blocks)
        placements.push_back(placer.place(block));
    return {std::move(placements), placer.pageCount()};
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

void drawPart(QPainter &painter, QTextDocument &document, const Part &part, bool flows)
{
    painter.save();
    if (flows) {
        // A long text's rule at its left, from page to page.
        painter.fillRect(QRectF(2, part.top, 1.5, part.to - part.from), QColor(0x88, 0x88, 0x88));
    }
    painter.translate(0, part.top - part.from);
    document.drawContents(&painter, QRectF(0, part.from, document.textWidth(), part.to - part.from));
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

QString fontProblem()
{
    // Without a font, Qt draws every letter as an empty box: a sheet no
    // pupil can read, which must not pass for one.
    // (Qt's raw font of such a machine is no safe question: it crashes.)
    if (!QFontInfo(sheetFont()).family().isEmpty())
        return {};
    return QStringLiteral("Les fiches ne peuvent pas être dessinées : aucune police de caractères utilisable n'est "
                          "installée sur cet ordinateur (le programme a besoin des polices Liberation). "
                          "Réinstallez le programme.");
}

bool drawWorksheet(const Worksheet &sheet, bool withKey, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal scale = device.logicalDpiY() / kLayoutDpi;
    painter.scale(device.logicalDpiX() / kLayoutDpi, scale);
    const QRectF paintable = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const QSizeF room(paintable.width() / scale, paintable.height() / scale - kFooterHeight);

    const Pages pages = placed(worksheet::blocks(sheet, withKey), room);
    const QString footer = sheet.title.trimmed().isEmpty() ? sheet.kind : sheet.title;
    int page = 0;
    const auto turnTo = [&](int next) {
        while (page < next) {
            drawFooter(painter, room, footer, page + 1, pages.count);
            device.newPage();
            ++page;
        }
    };
    for (const Placement &p : pages.placements) {
        for (const Part &part : p.parts) {
            turnTo(part.page);
            drawPart(painter, *p.document, part, p.flows);
        }
    }
    turnTo(pages.count - 1);
    drawFooter(painter, room, footer, pages.count, pages.count);
    return painter.end();
}

bool writePdf(const Worksheet &sheet, bool withKey, QIODevice &out)
{
    QPdfWriter writer(&out);
    writer.setTitle(sheet.title.trimmed().isEmpty() ? sheet.kind : sheet.title);
    writer.setCreator(QStringLiteral("Tavrona Lexima"));
    setUpSheetPages(writer);
    return drawWorksheet(sheet, withKey, writer);
}

} // namespace render
