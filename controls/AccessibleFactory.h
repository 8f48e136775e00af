#pragma once

// The pieces of an accessibility factory that gives widgets of given classes
// interfaces of their own: a table of classes and what makes their
// interface, and the lookup QAccessible's factory does in it.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>
#include <span>

struct AccessibleClass {
    const QMetaObject& type;
    QAccessibleInterface* (*make)(QObject*);
};

// An interface of its own class for a widget of the given class.
template <class Widget, class Interface>
QAccessibleInterface* MakeAccessible(QObject* object) {
    return new Interface(static_cast<Widget*>(object));
}

// Qt's interface for a widget, with another role.
template <QAccessible::Role role>
QAccessibleInterface* WithRole(QObject* object) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), role);
}

// QAccessible asks with the class names of an object from its own class up
// to QObject, so a class derived from a listed one gets its interface.
inline QAccessibleInterface* MakeListed(std::span<const AccessibleClass> classes,
                                        const QString& className, QObject* object) {
    for (const AccessibleClass& entry : classes) {
        if (className == QLatin1String(entry.type.className())) {
            return entry.make(object);
        }
    }
    return nullptr;
}

// Installs the factory the first time it is called for it.
template <QAccessible::InterfaceFactory factory>
void InstallFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    static_cast<void>(installed);
}
