#pragma once

#include <QAbstractButton>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <string>

// How a monkey run names what it did and what it found.

inline std::string Str(const QString& text) { return text.toStdString(); }

inline std::string Quoted(const QString& text) { return '"' + Str(text) + '"'; }

inline std::string PointText(QPoint point) {
    return '(' + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ')';
}

// A control by its name; an unnamed part of a control by its class and the
// names of its parents. A button adds its caption.
inline std::string NameOf(const QWidget* widget) {
    std::string name = Str(widget->objectName());
    if (name.empty() || name.starts_with("qt_")) {
        name = widget->metaObject()->className();
        if (widget->parentWidget()) {
            name = NameOf(widget->parentWidget()) + '/' + name;
        }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        name += ' ' + Quoted(button->text());
    }
    return name;
}
