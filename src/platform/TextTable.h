#pragma once

#include <string>

// A table of texts the view makes and a window shows: the window reads only the cells it
// shows, when it shows them. A table given to a window never changes; a new one replaces it.
class ITextTable
{
public:
    virtual ~ITextTable() = default;
    virtual int ColumnCount() const = 0;
    virtual int RowCount() const = 0;
    virtual std::string Heading(int nColumn) const = 0;
    virtual std::string Cell(int nRow, int nColumn) const = 0;
    // Rows nFirst to nLast under a line of the headings, one tab-separated line each, for the
    // clipboard.
    virtual std::string TabText(int nFirst, int nLast) const = 0;
};
