#include "CellLook.h"

#include "Colours.h"

CellLook LookOf(CellState state) {
    switch (state) {
        case CellState::Compared:
            return {QColor(0xE6, 0x9F, 0x00), Qt::black, Qt::black, 4, false};
        case CellState::Done:
            return {QColor(0xC8, 0xC8, 0xC8), Qt::black, QColor(0x30, 0x30, 0x30), 2, true};
        case CellState::Found:
            return {AnswerColour(true), Qt::white, Qt::black, 4, false};
        case CellState::Plain:
            break;
    }
    return {Qt::white, Qt::black, QColor(0x60, 0x60, 0x60), 1, false};
}

QColor CursorColour() { return QColor(0x00, 0x72, 0xB2); }
