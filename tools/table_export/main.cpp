// table_export <in.tsv> <out.bytes>: turns a human-editable table source into the binary table
// file the game reads. The row layout comes from the file name (Vehicle.tsv → Vehicle), the
// first non-comment line must name the columns in layout order, and the written file is read
// back with the game's own parser, so a table that the game would reject fails the build.
#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/table/table_schema.h"
#include "data/table/table_writer.h"

namespace {
using game::TableFieldKind;

// Reads a whole tab-separated source, checks it against the schema found under the file's stem,
// and encodes it as a row count followed by the cells in column order. Export splits the text into
// lines and cells, gathers the rows, then writes each cell by its field's kind. Lines, cells and
// list items are views into the source string, which must stay alive and unchanged until Export
// returns. Errors travel as exceptions up to main, which prints them and removes the output file.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Empty parts are kept, so n separators give n + 1 parts: "a,,b" gives "a", "" and "b", and empty
// text gives one empty part. The column count in Export relies on this, as an empty cell must
// still hold its place.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = s.find(separator, start);
    parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// from_chars accepts no leading space and no plus sign, and reports overflow, so 2147483648 is
// refused. Comparing end with the cell's end refuses trailing text such as "12x".
std::int32_t ParseInt(std::string_view cell) {
  cell = Trim(cell);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (cell.empty() || error != std::errc() || end != cell.data() + cell.size())
    throw std::invalid_argument(fmt::format("\"{0}\" is not a 32-bit integer", cell));
  return value;
}

// Lists are comma-separated inside one cell; an empty cell is an empty list.
std::vector<std::string_view> ListItems(std::string_view cell) {
  cell = Trim(cell);
  // Without this, Split would return one empty item, which ParseInt refuses and a string list
  // would store. An empty item between commas, as in "1,,2", still gets that treatment.
  if (cell.empty()) return {};
  std::vector<std::string_view> items = Split(cell, ',');
  for (auto& item : items) item = Trim(item);
  return items;
}

// Works in two passes, because the row count comes before the rows in the output and is known only
// once all lines are read.
std::vector<std::uint8_t> Export(const game::TableSchema& schema, const std::string& source,
                                 const std::string& sourceName) {
  std::vector<std::string_view> lines = Split(source, '\n');
  std::vector<std::pair<int, std::vector<std::string_view>>> rows;
  bool headerSeen = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // The file is read in binary, so a Windows line ending leaves its carriage return here, where
    // it would become part of the last cell.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A comment needs its # as the very first character; after a space it is data. A line of only
    // tabs and spaces is skipped, as is the empty piece after the last newline.
    if (Trim(line).empty() || line.front() == '#') continue;
    // Counted over all lines, skipped ones included, so that messages match what an editor shows.
    int lineNumber = static_cast<int>(i) + 1;
    std::vector<std::string_view> cells = Split(line, '\t');
    if (cells.size() != schema.fields.size())
      throw std::invalid_argument(fmt::format("{0}:{1}: {2} columns, the {3} layout has {4}", sourceName, lineNumber,
                                              cells.size(), schema.fileName, schema.fields.size()));
    if (!headerSeen) {
      for (std::size_t c = 0; c < cells.size(); ++c)
        if (Trim(cells[c]) != schema.fields[c].name)
          throw std::invalid_argument(fmt::format("{0}:{1}: column {2} is \"{3}\", expected \"{4}\"", sourceName,
                                                  lineNumber, c + 1, Trim(cells[c]), schema.fields[c].name));
      headerSeen = true;
      continue;
    }
    // The line number travels with the row, since bad cells are found only in the second pass.
    rows.emplace_back(lineNumber, std::move(cells));
  }
  if (!headerSeen) throw std::invalid_argument(fmt::format("{0}: no header line", sourceName));

  game::TableWriter writer;
  writer.WriteInt32(static_cast<std::int32_t>(rows.size()));
  for (const auto& [lineNumber, cells] : rows) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const game::TableField& field = schema.fields[c];
      try {
        switch (field.kind) {
          case TableFieldKind::Int32:
            writer.WriteInt32(ParseInt(cells[c]));
            break;
          case TableFieldKind::String:
            // Written untrimmed, unlike numbers, list items and header names, so spaces around the
            // text reach the table.
            writer.WriteString(cells[c]);
            break;
          case TableFieldKind::IntList: {
            std::vector<int> values;
            for (auto item : ListItems(cells[c])) values.push_back(ParseInt(item));
            writer.WriteIntList(values);
            break;
          }
          case TableFieldKind::StringList: {
            std::vector<std::string> values;
            for (auto item : ListItems(cells[c])) values.emplace_back(item);
            writer.WriteStringList(values);
            break;
          }
        }
      } catch (const std::invalid_argument& e) {
        // ParseInt knows only the cell's text; the file, line and column are put in front of its
        // message here.
        throw std::invalid_argument(fmt::format("{0}:{1}: column {2}: {3}", sourceName, lineNumber, field.name, e.what()));
      }
    }
  }
  return writer.Bytes();
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: table_export <in.tsv> <out.bytes>\n");
    return 2;
  }
  std::filesystem::path in = argv[1];
  std::filesystem::path out = argv[2];
  try {
    const game::TableSchema* schema = game::TableSchema::Find(in.stem().string());
    if (!schema) throw std::invalid_argument(fmt::format("{0}: no table is named \"{1}\"", in.string(), in.stem().string()));
    std::ifstream file(in, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{0}: cannot be opened", in.string()));
    std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::uint8_t> bytes = Export(*schema, source, in.string());
    // Runs before the output is opened, so bytes that make the parser throw are never written.
    schema->parse(bytes);
    // A bare file name has an empty parent path, and then there is no folder to make.
    if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
    std::ofstream output(out, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error such as a full disk shows in the check
    // below instead of being lost in the destructor.
    output.close();
    if (!output) throw std::runtime_error(fmt::format("{0}: cannot be written", out.string()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "table_export: %s\n", e.what());
    std::error_code ignored;
    // Also removes the output of an earlier run, so a failed export leaves no stale table behind.
    // The error code keeps a failed removal from throwing out of the handler.
    std::filesystem::remove(out, ignored);
    return 1;
  }
  return 0;
}
