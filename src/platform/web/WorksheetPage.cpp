/*
 * Builds a printable sheet in the document from a page's items, measured in mm. ShowWorksheet
 * removes the old sheet, makes a new one and walks the items in order, sending text and lines to
 * an SVG layer and each raster to its own canvas. Stacking follows the order in which layers are
 * added, so a raster ends the current SVG layer and the next text or line opens another.
 */
#include "platform/web/WorksheetPage.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/web/WebLook.h"
#include "toolkit/Look.h"

namespace kansu {

using emscripten::val;

namespace {

// A length in mm as an attribute takes it; a dot of a 300-dpi printer is 0.085 mm, so four
// decimals keep every item on its dot.
std::string Mm(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", mm);
  return text;
}

std::string CssMm(double mm) { return Mm(mm) + "mm"; }

// A layer over the whole page, above the ones before it.
void Cover(val element, const Page& page) {
  SetStyle(element, "position", "absolute");
  SetStyle(element, "left", "0");
  SetStyle(element, "top", "0");
  SetStyle(element, "width", CssMm(page.width));
  SetStyle(element, "height", CssMm(page.height));
}

val VectorLayer(val sheet, const Page& page) {
  val svg = CreateSvg("svg", sheet);
  // The viewBox spans the page's mm while the element has the same size in CSS mm, so one SVG unit
  // is one mm and the items' bare numbers need no unit.
  SetAttribute(svg, "viewBox", "0 0 " + Mm(page.width) + " " + Mm(page.height));
  Cover(svg, page);
  return svg;
}

void AddText(val svg, const PageText& item) {
  val text = CreateSvg("text", svg);
  SetAttribute(text, "x", Mm(item.left));
  SetAttribute(text, "y", Mm(item.baseline));
  SetAttribute(text, "font-size", Mm(item.em));
  SetAttribute(text, "fill", Css(item.colour));
  if (item.bold) SetAttribute(text, "font-weight", "bold");
  // A label such as " 4" keeps its leading blank, as the program lays it.
  text.call<void>("setAttributeNS", std::string("http://www.w3.org/XML/1998/namespace"),
                  std::string("xml:space"), std::string("preserve"));
  text.set("textContent", item.text);
}

void AddLine(val svg, const PageLine& item) {
  val line = CreateSvg("line", svg);
  SetAttribute(line, "x1", Mm(item.x1));
  SetAttribute(line, "y1", Mm(item.y1));
  SetAttribute(line, "x2", Mm(item.x2));
  SetAttribute(line, "y2", Mm(item.y2));
  SetAttribute(line, "stroke", Css(item.colour));
  SetAttribute(line, "stroke-width", Mm(item.width));
  // Square caps lengthen the line by half its width at each end: from x 10 to 20 at width 0.2 it
  // covers 9.9 to 20.1, which closes corners where lines meet.
  SetAttribute(line, "stroke-linecap", "square");
}

void AddRaster(val sheet, const PageRaster& item, std::vector<std::uint8_t>& rgba) {
  const PixelImage& image = item.image;
  val canvas = Create("canvas", sheet);
  // These set the canvas's own pixel grid; the style below stretches that grid to the item's size
  // in mm.
  canvas.set("width", image.Width());
  canvas.set("height", image.Height());
  SetStyle(canvas, "position", "absolute");
  SetStyle(canvas, "left", CssMm(item.left));
  SetStyle(canvas, "top", CssMm(item.top));
  SetStyle(canvas, "width", CssMm(item.width));
  SetStyle(canvas, "height", CssMm(item.height));
  image.ToRgba(image.Bounds(), rgba);
  // ImageData throws on an empty array, so an image without pixels leaves a blank canvas.
  if (rgba.empty()) return;
  // Copies the pixels out of the program's memory, since the view dies if that memory grows and
  // rgba is reused for the next raster.
  val bytes = val::global("Uint8ClampedArray")
                  .new_(val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
  val pixels = val::global("ImageData").new_(bytes, image.Width(), image.Height());
  canvas.call<val>("getContext", std::string("2d")).call<void>("putImageData", pixels, 0, 0);
}

}  // namespace

void ShowWorksheet(const Page& page) {
  val old = Document().call<val>("getElementById", std::string("worksheet"));
  if (!old.isNull()) old.call<void>("remove");
  val sheet = Create("div", Document()["body"]);
  sheet.set("id", std::string("worksheet"));
  // Makes the sheet the reference for the absolutely placed layers and canvases inside it.
  SetStyle(sheet, "position", "relative");
  SetStyle(sheet, "width", CssMm(page.width));
  SetStyle(sheet, "height", CssMm(page.height));
  SetStyle(sheet, "overflow", "hidden");
  SetStyle(sheet, "background", Css(look::kPaper));

  std::vector<std::uint8_t> rgba;
  val svg = val::null();
  // Text, line, raster, text gives three layers: an SVG with the first two, a canvas, then a
  // second SVG.
  for (const PageItem& item : page.items) {
    if (const auto* raster = std::get_if<PageRaster>(&item)) {
      AddRaster(sheet, *raster, rgba);
      svg = val::null();  // what follows lies above the raster
      continue;
    }
    if (svg.isNull()) svg = VectorLayer(sheet, page);
    if (const auto* text = std::get_if<PageText>(&item)) AddText(svg, *text);
    if (const auto* line = std::get_if<PageLine>(&item)) AddLine(svg, *line);
  }
}

}  // namespace kansu
