/*
 * Gives the skin a picture-backed widget, placed in twips, that hands its mouse events in twips to
 * the MouseDown, MouseMove and MouseUp callbacks. It adds Click for a left press and release
 * inside it, and DblClick for a left double click. agirSur makes one control pass its events to
 * another, shifted into that one's coordinates, and accepterDepots turns on drops carrying URLs.
 */
#include "player/controle_image.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace tulvane::player {

ControleImage::ControleImage(QWidget* parent, const disposition::Zone& place)
    : QWidget(parent), gauche_(place.gauche), haut_(place.haut), largeur_(place.largeur)
{
    setGeometry(place.enPixels());
    setMouseTracking(true);
}

void ControleImage::setLeft(int twips)
{
    gauche_ = twips;
    // Even a move to the same pixel has the panel work out again what its children cover.
    const QPoint place(platform::twipsEnPixels(gauche_), platform::twipsEnPixels(haut_));
    if (place != pos())
        move(place);
}

void ControleImage::setPicture(const QPixmap& image)
{
    if (image.cacheKey() == image_.cacheKey())
        return;
    image_ = image;
    update();
}

void ControleImage::accepterDepots(std::function<void(const QMimeData& donnees)> OLEDragDrop)
{
    oleDragDrop_ = std::move(OLEDragDrop);
    setAcceptDrops(true);
}

void ControleImage::agirSur(ControleImage& piste)
{
    // The handler is read from the track at each event, so handlers set on the track later are
    // still reached. A press at x 30 on a knob whose left is 1000 twips, over a track whose left
    // is 800, reaches the track at x 230.
    const auto transmettre = [this, &piste](Souris ControleImage::*evenement) {
        return [this, &piste, evenement](Qt::MouseButton bouton, Qt::KeyboardModifiers maj, float x, float y) {
            if (const Souris& gestionnaire = piste.*evenement)
                gestionnaire(bouton, maj, x + float(gauche_ - piste.gauche_), y + float(haut_ - piste.haut_));
        };
    };
    MouseDown = transmettre(&ControleImage::MouseDown);
    MouseMove = transmettre(&ControleImage::MouseMove);
    MouseUp = transmettre(&ControleImage::MouseUp);
}

void ControleImage::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, image_);
}

void ControleImage::appeler(const Souris& gestionnaire, const QMouseEvent& event)
{
    if (!gestionnaire)
        return;
    const QPointF point = event.position() * platform::kTwipsParPixel;
    gestionnaire(event.button(), event.modifiers(), static_cast<float>(point.x()), static_cast<float>(point.y()));
}

void ControleImage::mousePressEvent(QMouseEvent* event)
{
    // The event is accepted so the press stays here and does not reach the skin under it.
    event->accept();
    apresDoubleClic_ = false;
    appeler(MouseDown, *event);
}

void ControleImage::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    appeler(MouseMove, *event);
}

void ControleImage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    appeler(MouseUp, *event);
    // A release after a double click, or off the widget, gives no Click; the next press clears the
    // mark.
    const bool clic = event->button() == Qt::LeftButton && !apresDoubleClic_ && rect().contains(event->position().toPoint());
    apresDoubleClic_ = false;
    if (clic && Click)
        Click();
}

void ControleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Other buttons get back the second press that Qt turned into a double click.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    apresDoubleClic_ = true;
    if (DblClick)
        DblClick();
}

void ControleImage::dragEnterEvent(QDragEnterEvent* event)
{
    if (oleDragDrop_ && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ControleImage::dropEvent(QDropEvent* event)
{
    if (!oleDragDrop_)
        return;
    event->acceptProposedAction();
    oleDragDrop_(*event->mimeData());
}

}  // namespace tulvane::player
