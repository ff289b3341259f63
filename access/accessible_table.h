// The grid as an accessible table: which rows and cells a client meets, in what order, what each
// says and where it lies. Nothing is kept per node: a node is a (row, column) pair answered from
// the grid's record, so a grid of a million rows answers as fast as one of ten.
#pragma once

#include <cstdint>
#include <string>

#include "cells/grid.h"

// The table, a row (0: the column-title row) or a cell of a row (column 0: the row number).
enum class NodeKind : uint8_t { Table, Row, Cell };
struct TableNode {
    NodeKind kind = NodeKind::Table;
    int32_t row = 0;
    int32_t column = 0;
};
inline bool operator==(const TableNode& a, const TableNode& b) {
    return a.kind == b.kind && (a.kind == NodeKind::Table || a.row == b.row) &&
           (a.kind != NodeKind::Cell || a.column == b.column);
}

inline TableNode TableItself() { return {}; }
inline TableNode RowNode(int32_t row) { return {NodeKind::Row, row, 0}; }
inline TableNode CellNode(int32_t row, int32_t column) { return {NodeKind::Cell, row, column}; }

// The data rows the table has: the grid's, or a virtual grid's host's, of which a node's 32-bit
// row reaches the first 2^31 - 1.
int32_t AccessibleRowCount(const CGrid& g);
// True while the node is part of the table: its row among the rows (the title row while titles
// show), its column shown (a column of width 0 or beyond the visible ones is left out).
bool NodeExists(const CGrid& g, const TableNode& node);
// Whether the column is a child of every row: on a shown position with a width above 0.
bool ColumnShown(const CGrid& g, int64_t column);

// The children of a node, counted from 1: the rows of the table (the title row first while titles
// show), the cells of a row in display order (the row number first while row numbers show). A
// cell has none.
int64_t ChildCount(const CGrid& g, const TableNode& node);
// The k-th child; false when there is none.
bool ChildOf(const CGrid& g, const TableNode& node, int64_t k, TableNode& child);
// Where a child stands among its parent's children (1 for the first), 0 when it is none.
int64_t ChildNumber(const CGrid& g, const TableNode& child);
TableNode ParentOf(const TableNode& node);

// A cell's child id as the table's: minus its cell index (row x COLUMNS + column), so events and
// clients name any cell of the table in one number. 0 for a row-number cell, which has none.
int64_t CellChildId(const CGrid& g, int32_t row, int32_t column);
// The cell a negative child id of the table names; false for none.
bool CellOfChildId(const CGrid& g, int64_t id, TableNode& cell);
// The cell of a cell index.
TableNode CellOfIndex(const CGrid& g, int64_t index);

// The navigation directions, as the accessibility interface numbers them.
enum class Direction : int {
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    Next = 5,
    Previous = 6,
    First = 7,
    Last = 8
};
// The node a direction leads to from node (First and Last: its first or last child); false for none.
bool Navigate(const CGrid& g, const TableNode& node, Direction direction, TableNode& to);

// What a node says: a cell's name is its text as painted (TRUE or FALSE for a boolean, the
// number of a row-number cell, the title of a title cell); its value the cell's text; its
// description the title of its column. A row's name is "Row n", the title row's "Column titles";
// the table's its grid title.
std::string NodeName(const CGrid& g, const TableNode& node);
std::string NodeValue(const CGrid& g, const TableNode& node);
std::string NodeDescription(const CGrid& g, const TableNode& node);

// The states of a node, independent of any platform's codes.
struct NodeStates {
    bool focusable = false, focused = false, selectable = false, selected = false;
    bool readOnly = false, checked = false, offscreen = false;
};
NodeStates StatesOf(CGrid& g, const TableNode& node);
// The selected block in rows and display positions as the screen shows it, derived from the
// anchor and end without touching the record (its own rectangle is brought in line by the paint).
struct SelectedBlock {
    bool multi = false;  // more than one cell: without, the cursor cell is the one selected
    int64_t top = 0, bottom = 0, left = 0, right = 0;
};
SelectedBlock BlockOf(const CGrid& g);
// True when the cell is selected: inside the selected block, or the cursor cell without one.
bool CellSelected(CGrid& g, int32_t row, int32_t column);

// What the default action of a cell does, by its type and edit mode.
enum class CellAction { None, Edit, Toggle, Press };
CellAction DefaultActionOf(const CGrid& g, const TableNode& node);
const char* ActionName(CellAction action);

// A node's rectangle in client coordinates (right and bottom exclusive) and whether the client
// area shows it. A cell scrolled out has the place it would have, extended from the ones shown.
struct NodeBox {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    bool shown = false;
};
NodeBox BoxOf(const CGrid& g, const TableNode& node);
// The node under a point of the client area: a cell, a row (beside its cells) or the table.
TableNode NodeAt(const CGrid& g, int64_t x, int64_t y);

// The selected cells, counted from 0 in rows and then display order, without making a list.
int64_t SelectedCellCount(CGrid& g);
bool SelectedCell(CGrid& g, int64_t i, TableNode& cell);
