#include "CellLook.h"

#include "Colours.h"

CellLook LookOf(CellState state) {
    switch (state) {
        case CellState::Compared:
            return {kComparedFill, Qt::black, Qt::black, 4, Qt::SolidLine, QStringLiteral("?")};
        case CellState::Done:
            return {kDoneFill, Qt::black,    QColor(0x30, 0x30, 0x30),
                    2,         Qt::DashLine, QStringLiteral("\u2260")};
        case CellState::Found:
            return {AnswerColour(true),      Qt::white, Qt::black, 4, Qt::SolidLine,
                    QStringLiteral("\u2713")};
        case CellState::Excluded:
            return {QColor(0xEE, 0xEE, 0xEE),
                    QColor(0x70, 0x70, 0x70),
                    QColor(0x90, 0x90, 0x90),
                    1,
                    Qt::DotLine,
                    QString()};
        case CellState::Plain:
            break;
    }
    return {Qt::white, Qt::black, QColor(0x60, 0x60, 0x60), 1, Qt::SolidLine, QString()};
}

QColor CursorColour() { return QColor(0x00, 0x72, 0xB2); }
