#pragma once

#include <QStringList>

#include <tuple>

// The fixed grid of a layout: records one after the other, each as its
// fields in line order. A kind names its fields once, as a function giving
// them as a tuple of references (std::tie) of a const or a mutable record,
// and reads and writes its grid with the same order.
namespace record_grid {

template <typename Records, typename FieldsOf>
void write(const Records &records, FieldsOf fieldsOf, QStringList &lines)
{
    for (const auto &record : records)
        std::apply([&lines](const auto &...field) { (lines.append(field), ...); }, fieldsOf(record));
}

// Lines are placed by their position alone; fields past the last line stay
// as they are. Gives the number of lines the grid took.
template <typename Records, typename FieldsOf>
qsizetype read(Records &records, FieldsOf fieldsOf, const QStringList &lines)
{
    qsizetype next = 0;
    const auto place = [&](QString &field) {
        if (next < lines.size())
            field = lines[next++];
    };
    for (auto &record : records)
        std::apply([&place](auto &...field) { (place(field), ...); }, fieldsOf(record));
    return next;
}

} // namespace record_grid
