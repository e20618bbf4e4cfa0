import QtQuick
import Doorstep
import Doorstep.Engine

// One of the game's pictures, `content/art/<kind>/<name>.svg`, drawn sharp at the canvas's scale. It is
// drawn only while it shows, and once it has its size: a closed panel's pictures cost neither the time to
// load them nor the memory, and none is drawn first at a size it does not keep.
// Its first picture is drawn beside the game, so that a scene or a panel opening does not wait for its
// pictures, which show a frame or two after it; a picture that changes later is drawn at once, so that
// the icon is never blank in between.
Image {
    id: icon
    property string kind: "ui"
    property string name
    property bool drawnOnce: false
    asynchronous: !drawnOnce
    onStatusChanged: if (status === Image.Ready) drawnOnce = true
    source: name !== "" && visible && width > 0 && height > 0 ? ContentFiles.Art(kind, name) : ""
    sourceSize: Qt.size(Math.max(1, Math.ceil(width * Theme.pixelScale)), Math.max(1, Math.ceil(height * Theme.pixelScale)))
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: false
}
