#pragma once
// The building blocks of every screen: one helper per control kind that
// takes the control's name, caption, place and size in 1/1440 inch and its
// font, so each form's control list reads like its design table. Includes
// what a form is built from.

#include "ui/kit/caption_button.h"
#include "ui/kit/form.h"
#include "ui/kit/picture_box.h"
#include "ui/kit/pictures.h"
#include "ui/kit/text_fitting.h"
#include "ui/kit/units.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace ui {

QLabel* addLabel(QWidget* form, const char* name, const QString& caption, const Place& where,
                 const Font& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
QPushButton* addButton(QWidget* form, const char* name, const QString& caption, const Place& where,
                       const Font& font);
QLineEdit* addTextBox(QWidget* form, const char* name, const Place& where, const Font& font);
QListWidget* addListBox(QWidget* form, const char* name, const Place& where, const Font& font);
PictureBox* addPicture(QWidget* form, const char* name, const Place& where);

// Puts a control in its place, and gives it its font, as designed: so that
// rescaleForms() (ui/kit/form.h) draws it as the design would at any scale.
void setDesignedPlace(QWidget* control, const Place& where);
void setDesignedFont(QWidget* control, const Font& font);

// A check box or an option button whose box or circle is drawn at the
// design scale, as its caption is.
void scaleIndicator(QAbstractButton* button);

}  // namespace ui
