#include "platform/qt/ReaderSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <vector>

#include "toolkit/AccessibleNames.h"
#include "toolkit/CheckBox.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"
#include "toolkit/PaintedParts.h"
#include "toolkit/PictureBox.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/Lightweights.h"
#include "platform/qt/PictureBoxWidget.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/WindowedControls.h"

namespace kansu {

namespace {

QString NameFor(const Control& control) { return ToQString(SpokenNameOf(control)); }

// A label the window paints: a static text with no widget of its own.
class PaintedLabel : public QAccessibleInterface {
 public:
  PaintedLabel(const Label& label, QWidget& container, const Font* font)
      : label_(label), container_(container), font_(font) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return container_.window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(&container_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && label_.Visible() ? NameFor(label_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect place = LabelRect(label_, font_);
    return QRect(container_.mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !label_.Visible();
    return state;
  }

 private:
  const Label& label_;
  QWidget& container_;
  const Font* font_;  // the window's, which outlives the form's widgets
};

// The window: its widgets, then the labels it paints itself, in creation order.
class FormAccessible : public QAccessibleWidget {
 public:
  FormAccessible(FormWidget* form, const Window& window)
      : QAccessibleWidget(form, QAccessible::Window) {
    for (Control* child : window.Children()) {
      if (child->Kind() != ControlKind::Label || HiddenFromReaders(child->Kind(), false)) continue;
      auto* label = new PaintedLabel(static_cast<const Label&>(*child), *form, WindowFont(window));
      labels_.push_back(QAccessible::registerAccessibleInterface(label));
    }
  }
  ~FormAccessible() override {
    for (QAccessible::Id id : labels_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(labels_.size());
  }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const int label = index - widgets;
    return label < static_cast<int>(labels_.size())
               ? QAccessible::accessibleInterface(labels_[label])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < labels_.size(); ++i) {
      if (QAccessible::accessibleInterface(labels_[i]) == child) {
        return QAccessibleWidget::childCount() + static_cast<int>(i);
      }
    }
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  std::vector<QAccessible::Id> labels_;
};

// Whether the widget lies wholly outside its window: the table and the graph boxes until 表
// or グラフ grows the window over them. Qt calls such a widget visible, as it is shown; a
// screen reader must neither read it nor offer it as on the screen.
bool OutsideWindow(const QWidget& widget) {
  const QWidget* window = widget.window();
  if (&widget == window) return false;
  return !window->rect().intersects(QRect(widget.mapTo(window, QPoint(0, 0)), widget.size()));
}

// A control's widget as readers see it: Qt's own, but neither showing nor visible while it
// lies beyond the window's edge.
class ControlReader : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (OutsideWindow(*widget())) {
      state.invisible = true;
      state.offscreen = true;
    }
    return state;
  }
};

// A picture box, named and described by its control: an image, or, for one that takes the
// keyboard (the board), a grouping that can have the focus, which screen readers announce as a
// place to work in with keys, as they do a page's interactive canvas.
class PictureAccessible : public ControlReader {
 public:
  PictureAccessible(PictureBoxWidget* widget)
      : ControlReader(widget,
                      widget->Box().TakesKeys() ? QAccessible::Grouping : QAccessible::Graphic),
        box_(widget->Box()) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return NameFor(box_);
    if (t == QAccessible::Description) return ToQString(box_.SpokenDescription());
    return QAccessibleWidget::text(t);
  }

 private:
  const PictureBox& box_;
};

// The speed box: Qt names an editable combo box on Linux by what it holds ("50") and leaves
// its name to a label's relation; the label here is painted, so the box carries its name. Its
// actions open and close the list, as Qt's own combo box's do; like a click, the action is
// posted and returns at once.
class NamedComboBox : public ControlReader {
 public:
  explicit NamedComboBox(QComboBox* combo) : ControlReader(combo, QAccessible::ComboBox) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Combo()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = ControlReader::state();
    state.expandable = true;
    state.expanded = ListShown();
    state.collapsed = !state.expanded;
    return state;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << showMenuAction() << pressAction();
    return names << QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    QComboBox* combo = Combo();
    QMetaObject::invokeMethod(
        combo,
        [combo] {
          if (!combo->isEnabled()) return;
          if (combo->view()->isVisible()) {
            combo->hidePopup();
          } else {
            combo->showPopup();
          }
        },
        Qt::QueuedConnection);
  }

 private:
  QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
  bool ListShown() const { return Combo()->view() && Combo()->view()->isVisible(); }
};

// A button or a check box whose actions click it, exactly as the mouse does, so that the
// program's handler runs: Qt's own "Toggle" changes the tick without a click (no handler
// runs), and its "Press" clicks a tenth of a second later, after an animation. The click is
// posted to the event loop, as the mouse's is, and the action returns at once: a screen
// reader calls it over D-Bus and waits for the answer, and the handler may run for long (the
// automatic run steps and pauses until P reaches its end), during which the reader must stay
// free to read the steps and to press ストップ.
class ClickedByActions : public ControlReader {
 public:
  explicit ClickedByActions(QAbstractButton* button)
      : ControlReader(button, button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {
  }

  QAccessible::State state() const override {
    QAccessible::State state = ControlReader::state();
    const QAbstractButton* button = Button();
    if (button->isCheckable()) {
      state.checkable = true;
      state.checked = button->isChecked();
    }
    state.pressed = button->isDown();
    return state;
  }
  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << (Button()->isCheckable() ? toggleAction() : pressAction());
    return names << QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      // Dropped with the button if it goes first; nothing for a button disabled by then.
      QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    const QKeySequence key = LessonKeyOf(*Button());
    if (action != pressAction() || key.isEmpty())
      return QAccessibleWidget::keyBindingsForAction(action);
    return {key.toString(QKeySequence::NativeText)};
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

void Post(QWidget* widget, QAccessible::Event kind) {
  QAccessibleEvent event(widget, kind);
  QAccessible::updateAccessibility(&event);
}

// Tells readers when a control comes into the window or leaves it, as the window grows for 表
// or グラフ (or the zoom changes it) and shrinks again.
class ShowingWatcher : public QObject {
 public:
  ShowingWatcher(QWidget& form, const std::vector<QWidget*>& widgets) : QObject(&form) {
    for (QWidget* widget : widgets) watched_.push_back({widget, OutsideWindow(*widget)});
    form.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Resize) return false;
    for (Watched& watched : watched_) {
      if (!watched.widget) continue;
      const bool outside = OutsideWindow(*watched.widget);
      if (outside == watched.outside) continue;
      watched.outside = outside;
      QAccessible::State changed;
      changed.invisible = true;
      changed.offscreen = true;
      QAccessibleStateChangeEvent news(watched.widget, changed);
      QAccessible::updateAccessibility(&news);
    }
    return false;
  }

 private:
  struct Watched {
    QPointer<QWidget> widget;
    bool outside;
  };
  std::vector<Watched> watched_;
};

void CollectWidgets(const std::vector<Control*>& children,
                    const std::function<QWidget*(const Control&)>& widgetOf,
                    std::vector<QWidget*>& widgets) {
  for (Control* child : children) {
    if (QWidget* widget = widgetOf(*child)) widgets.push_back(widget);
    if (child->Kind() == ControlKind::PictureBox) {
      CollectWidgets(static_cast<PictureBox*>(child)->Children(), widgetOf, widgets);
    }
  }
}

void ConnectControls(const std::vector<Control*>& children,
                     const std::function<QWidget*(const Control&)>& widgetOf) {
  for (Control* child : children) {
    QWidget* widget = widgetOf(*child);
    if (!widget) continue;
    const auto apply = [child, widget] {
      // A picture box's interface reads its control itself.
      if (child->Kind() != ControlKind::PictureBox) {
        widget->setAccessibleName(NameFor(*child));
        widget->setAccessibleDescription(ToQString(child->SpokenDescription()));
      }
    };
    // Qt makes each widget's interface when it is first asked for; these are made now, so
    // that they are the ones asked.
    if (child->Kind() == ControlKind::PictureBox) {
      QAccessible::registerAccessibleInterface(
          new PictureAccessible(static_cast<PictureBoxWidget*>(widget)));
    } else if (child->Kind() == ControlKind::ComboBox) {
      auto* combo = static_cast<QComboBox*>(widget);
      QAccessible::registerAccessibleInterface(new NamedComboBox(combo));
      // Its field is where the speed is typed: a reader in it hears the box's name.
      if (combo->lineEdit()) combo->lineEdit()->setAccessibleName(NameFor(*child));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      QAccessible::registerAccessibleInterface(new ClickedByActions(button));
    }
    apply();
    child->OnSpokenChanged([apply, widget] {
      apply();
      Post(widget, QAccessible::NameChanged);
      Post(widget, QAccessible::DescriptionChanged);
    });
    if (child->Kind() == ControlKind::PictureBox) {
      ConnectControls(static_cast<PictureBox*>(child)->Children(), widgetOf);
    }
  }
}

void DisconnectControls(const std::vector<Control*>& children) {
  for (Control* child : children) {
    child->OnSpokenChanged({});
    if (child->Kind() == ControlKind::PictureBox) {
      DisconnectControls(static_cast<PictureBox*>(child)->Children());
    }
  }
}

}  // namespace

void DisconnectReaders(Window& window) {
  window.OnAnnounce({});
  DisconnectControls(window.Children());
}

void ConnectReaders(Window& window, FormWidget& form,
                    const std::function<QWidget*(const Control&)>& widgetOf) {
  QAccessible::registerAccessibleInterface(new FormAccessible(&form, window));
  ConnectControls(window.Children(), widgetOf);
  std::vector<QWidget*> widgets;
  CollectWidgets(window.Children(), widgetOf, widgets);
  new ShowingWatcher(form, widgets);  // owned by the form
  window.OnAnnounce([widgetOf, &form](const Control& about, const std::string& text) {
    QWidget* widget = widgetOf(about);
    if (!widget) widget = &form;
    // A picture box says its news in its description, already changed; any other control
    // carries the announcement as its description.
    if (about.Kind() != ControlKind::PictureBox) widget->setAccessibleDescription(ToQString(text));
    Post(widget, QAccessible::DescriptionChanged);
  });
}

}  // namespace kansu
