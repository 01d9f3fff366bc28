/*
 * Turns art parts, scenes, panel classes and level views into PNG pictures. preview picks one of
 * three routes from the path it is given: a YAML document, a folder of parts, or a single part.
 * Each route opens its own Document, freezes copies of the nodes at one moment, and hands their
 * markup to a ContactSheet or, for a single screen, straight to a Raster. Only the folder route
 * survives a part that fails and reports it by returning false; the other two let the exception
 * reach the caller.
 */
#include "pack/Preview.h"

#include <iostream>

#include "pack/Camera.h"
#include "pack/ContactSheet.h"
#include "pack/Flatten.h"
#include "pack/LevelArt.h"
#include "pack/Paint.h"
#include "pack/Raster.h"
#include "pack/SvgGeometry.h"

namespace quorrel::pack {

namespace {

constexpr double kSlotSize = 64, kItemSize = 56;

// Colours not listed here keep their value from the given palette, so a part that uses none of
// these names looks the same in both palettes.
Values secondPalette(Values palette) {
  const std::pair<const char*, std::string> colours[] = {
      {"wall", "#b9a58a"},   {"floor", "#6f6a66"}, {"wood", "#4a3340"},  {"fabric", "#2f5f9e"},
      {"accent", "#d2692e"}, {"stone", "#b08d62"}, {"metal", "#5d7468"}, {"leaf", "#7d9a35"}};
  for (const auto& [name, colour] : colours) palette[name] = colour;
  return palette;
}

// Takes the node by value, so that one placed part can be frozen at several poses.
Node frozen(Node node, std::optional<Mark> pose) {
  freeze(node, pose);
  return node;
}

// The rightmost transform applies first: the node's own, then the fit, then the move to the cell.
// The clip keeps whatever overflows out of the neighbouring cells.
std::string fitted(Node node, const Rect& subject, const Rect& cell, double margin) {
  node.transform = translation(cell.centre()) * fitting(subject, cell.w - margin, cell.h - margin) * node.transform;
  return "<g clip-path=\"" + clipTo(cell) + "\">" + markupOf(node) + "</g>";
}

// Shut, open if it opens, and in the second palette.
std::string partCell(Document& document, const std::string& name, Point size, const PreviewOptions& options) {
  const Values other = secondPalette(document.palette);
  const Node part = document.kit.place(name, {}, document.palette);
  const Node shut = frozen(part, options.pose), open = frozen(part, Mark{100, true});
  // There is no flag for opening: a part opens if its markup differs between the two poses. If the
  // requested pose already looks fully open, the second picture is left out.
  const bool opens = markupOf(shut) != markupOf(open);
  const bool isItem = name.starts_with("items/");
  Rect subject = part.frame();
  // Room is made for what the open part paints, but at most a third of the width on each side, so
  // a part 300 wide gains up to 100 units and a far-reaching glow cannot shrink the rest.
  if (opens) subject = subject.united(open.paintedExtent().intersected(subject.grown(subject.w / 3)));

  std::vector<std::pair<Node, const Values*>> variants{{shut, &document.palette}};
  if (opens) variants.emplace_back(open, &document.palette);
  variants.emplace_back(frozen(document.kit.place(name, {}, other), options.pose), &other);
  // An item gives up 64 units for its slot: of 314, 250 remain, which makes 125 for each of two
  // variants.
  const double width = (size.x - (isItem ? kSlotSize : 0)) / static_cast<double>(variants.size());
  std::string markup;
  Rect cell{0, 0, width, size.y};
  for (const auto& [node, palette] : variants) {
    markup +=
        filledRect(cell, palette->at("wall").text()) + fitted(node, subject, cell, subject.w > 600 ? 0 : width / 7);
    cell.x += width;
  }
  if (!isItem) return markup;
  // The loop has left cell.x at the end of the last variant, which is where the slot begins. The
  // margin of 8 leaves 56 units for the item, measured by its shut frame alone.
  cell.w = kSlotSize;
  return markup + filledRect(cell, "#0e0a14") + fitted(shut, part.frame(), cell, kSlotSize - kItemSize);
}

bool previewFamily(const Project& project, const Path& folder, const Path& out, const PreviewOptions& options) {
  // The set sorts the names, since a directory is iterated in no particular order.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    names.insert(std::filesystem::relative(entry.path(), project.art()).replace_extension().string());
  }
  const bool small = folder.filename() == "items" || folder.filename() == "symbols";
  const Point size = small ? Point{314, 120} : Point{634, 240};
  ContactSheet sheet(small ? 6 : 3, size);
  Document document(project);
  bool complete = true;
  for (const std::string& name : names) {
    try {
      sheet.add(options.hideNames ? "" : name, partCell(document, name, size, options));
    } catch (const std::runtime_error& error) {
      std::cerr << error.what() << "\n";
      complete = false;
    }
  }
  sheet.write(out);
  return complete;
}

void previewPart(const Project& project, const std::string& name, const Path& out, const PreviewOptions& options) {
  Document document(project);
  const Point size{1600, 640};
  ContactSheet sheet(1, size);
  sheet.add(options.hideNames ? "" : name, locating({}, [&] { return partCell(document, name, size, options); }));
  sheet.write(out);
}

struct Screen {
  std::string name;
  Node drawing;
  Rect visible = kStageRect;
};

std::vector<Screen> screensOf(Document& document, const PreviewOptions& options) {
  std::vector<Screen> screens;
  const Doc& doc = document.doc;
  if (doc.isList() || doc["scene"]) {
    Node scene{.children = {document.composer.compose(doc.isList() ? doc : doc["scene"], document.setting())}};
    if (!options.camera.empty())
      scene.transform = frameCamera(Doc::scalar("", options.camera, {}), scene, "", kViewRect);
    // The single scene takes the requested view's name, so that the filter in previewDocument
    // keeps it.
    return {{options.view, std::move(scene)}};
  }
  if (doc["views"]) {
    LevelArt art(document);
    for (const Doc& view : doc["views"].members()) {
      if (!options.view.empty() && options.view != view.key) continue;
      ClassDrawing seen = art.view(view);
      screens.push_back({view.key, std::move(seen.drawing), *seen.visible});
    }
    // A requested name that matches no view may still be a class, so the search goes on below.
    if (options.view.empty() || !screens.empty()) return screens;
  }
  for (const Doc& each : doc["classes"].members()) {
    Node drawing{.children = {document.composer.compose(each, document.setting())}};
    const Rect frame = drawing.frame();
    // A frame from -100 with width 200 lies beyond -50 and counts as drawn about its origin, so it
    // moves to the middle of the stage. One from -20 stays where it is.
    const bool aboutItsOrigin = frame.x < -frame.w / 4 || frame.y < -frame.h / 4;
    if (aboutItsOrigin) drawing.transform = translation(kStageRect.centre());
    screens.push_back({each.key, std::move(drawing)});
  }
  return screens;
}

void previewDocument(const Project& project, const Path& file, const Path& out, const PreviewOptions& options) {
  Document document(project, file);
  std::vector<Screen> screens = screensOf(document, options);
  // Classes are collected without regard to the requested name, so they are filtered here.
  if (!options.view.empty()) std::erase_if(screens, [&](const Screen& screen) { return screen.name != options.view; });
  if (screens.empty()) throw PackError(Place::in(file), "there is no view or class '" + options.view + "' to draw");
  const auto markup = [&](const Screen& screen) {
    return filledRect(kStageRect, "#221c29") + "<g clip-path=\"" + clipTo(screen.visible) + "\">" +
           markupOf(frozen(screen.drawing, options.pose), {}, screen.visible) + "</g>";
  };
  if (screens.size() == 1) return Raster(svgDocument(markup(screens[0]), kStageRect, kPixelsPerUnit)).writePng(out);
  ContactSheet sheet(4, {480, 288});
  for (const Screen& screen : screens) {
    // At 0.6, a cell of 480 by 288 shows 800 by 480 units.
    sheet.add(options.hideNames ? "" : screen.name, "<g transform=\"scale(0.6)\">" + markup(screen) + "</g>");
  }
  sheet.write(out);
}

}  // namespace

bool preview(const Project& project, const std::string& what, const Path& out, const PreviewOptions& options) {
  // Without this, filename() of "items/" would be empty and previewFamily would not choose the
  // small cells.
  Path path = what.ends_with('/') ? what.substr(0, what.size() - 1) : what;
  if (path.extension() == ".yaml") {
    previewDocument(project, path, out, options);
    return true;
  }
  // Parts may be named with or without the leading folder: "art/items/" and "items" both lead to
  // the same family. A YAML path is used as given instead.
  if (what.starts_with("art/")) path = path.lexically_relative("art");
  if (std::filesystem::is_directory(project.art() / path))
    return previewFamily(project, project.art() / path, out, options);
  previewPart(project, path.replace_extension().string(), out, options);
  return true;
}

}  // namespace quorrel::pack
