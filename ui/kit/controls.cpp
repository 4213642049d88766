#include "ui/kit/controls.h"

namespace ui {

QLabel* addLabel(QWidget* form, const char* name, const QString& caption, QRect where,
                 const Font& font, Qt::Alignment align)
{
    auto* label = new QLabel(caption, form);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where);
    label->setFont(toQFont(font));
    label->setAlignment(align);
    return label;
}

QPushButton* addButton(QWidget* form, const char* name, const QString& caption, QRect where,
                       const Font& font)
{
    auto* button = new CaptionButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(where);
    button->setFont(toQFont(font));
    button->setAutoDefault(false);
    return button;
}

QLineEdit* addTextBox(QWidget* form, const char* name, QRect where, const Font& font)
{
    auto* box = new QLineEdit(form);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(where);
    box->setFont(toQFont(font));
    return box;
}

QListWidget* addListBox(QWidget* form, const char* name, QRect where, const Font& font)
{
    auto* list = new QListWidget(form);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(where);
    list->setFont(toQFont(font));
    return list;
}

PictureBox* addPicture(QWidget* form, const char* name, QRect where)
{
    auto* box = new PictureBox(form);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(where);
    return box;
}

}  // namespace ui
