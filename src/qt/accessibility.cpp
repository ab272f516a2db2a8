#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace duo {

namespace {

constexpr const char* surface_mark = "elementSurface";

// Read at every call rather than kept: while a widget is being destroyed its
// element part is gone, and the cast then says so.
AccessibleElement* element_of(QObject* o) { return dynamic_cast<AccessibleElement*>(o); }

bool hidden(QObject* o) {
    const AccessibleElement* e = element_of(o);
    return e && e->access_hidden;
}

void collect(const QWidget* w, QList<QWidget*>& out) {
    for (QObject* o : w->children()) {
        if (!o->isWidgetType()) continue;
        auto* child = static_cast<QWidget*>(o);
        if (child->isWindow()) continue;
        if (hidden(child)) collect(child, out);
        else out.append(child);
    }
}

// The children a screen reader meets: decoration is skipped and what it
// holds takes its place.
QList<QWidget*> shown_children(const QWidget* w) {
    QList<QWidget*> out;
    collect(w, out);
    return out;
}

class Container : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    int childCount() const override { return static_cast<int>(shown_children(widget()).size()); }
    QAccessibleInterface* child(int i) const override {
        const QList<QWidget*> list = shown_children(widget());
        return i >= 0 && i < list.size() ? QAccessible::queryAccessibleInterface(list[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        if (!c || !c->object() || !c->object()->isWidgetType()) return -1;
        return static_cast<int>(shown_children(widget()).indexOf(static_cast<QWidget*>(c->object())));
    }
};

class SurfaceInterface final : public Container {
public:
    explicit SurfaceInterface(QWidget* w) : Container(w, QAccessible::Client) {}
};

class ElementInterface final : public Container {
public:
    explicit ElementInterface(QWidget* w) : Container(w) {}

    QAccessible::Role role() const override {
        const AccessibleElement* e = element_of(object());
        return e ? e->access_role : QAccessible::Client;
    }
    QAccessibleInterface* parent() const override {
        QWidget* p = widget()->parentWidget();
        while (p && hidden(p)) p = p->parentWidget();
        return p ? QAccessible::queryAccessibleInterface(p) : nullptr;
    }
    QStringList actionNames() const override {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || role() != QAccessible::Button) return;
        if (AccessibleElement* e = element_of(object())) e->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (element_of(w)) return new ElementInterface(w);
    if (w->property(surface_mark).toBool()) return new SurfaceInterface(w);
    return nullptr;
}

}  // namespace

void make_accessible_surface(QWidget* surface) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    if (surface->property(surface_mark).toBool()) return;
    surface->setProperty(surface_mark, true);
    // An interface made for it before the mark would list the decoration:
    // it is dropped, and the next question makes the right one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(surface);
    if (made && !dynamic_cast<SurfaceInterface*>(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace duo
