#include "engine/command_line.h"

namespace vantor {

namespace {

bool HoldsBlank(const std::string& text) { return text.find_first_of(" \t") != std::string::npos; }

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string ExpandVariables(const std::string& text, const Environment* environment) {
  if (environment == nullptr) return text;
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('%', pos);
    const std::size_t close = open == std::string::npos ? std::string::npos : text.find('%', open + 1);
    if (close == std::string::npos) break;
    out.append(text, pos, open - pos);
    std::string value;
    if (close > open + 1 && environment->Lookup(text.substr(open + 1, close - open - 1), value))
      out += value;
    else
      out.append(text, open, close + 1 - open);
    pos = close + 1;
  }
  out.append(text, pos, std::string::npos);
  return out;
}

std::string FromProgramFolder(const std::string& path, const std::string& programFolder) {
  if (programFolder.empty()) return path;
  if (StartsWith(path, ".\\") || StartsWith(path, "./")) return programFolder + path.substr(2);
  if (StartsWith(path, "..\\") || StartsWith(path, "../")) return programFolder + path;
  return path;
}

std::string ResolveProgramPath(const std::string& path, const LaunchPlace& place) {
  return FromProgramFolder(ExpandVariables(path, place.environment), place.programFolder);
}

LaunchCommand BuildLaunchCommand(const TProg& entry, const LaunchPlace& place) {
  LaunchCommand command;
  const std::string program = ResolveProgramPath(entry.Path + entry.FileName, place);
  command.commandLine = HoldsBlank(program) ? '"' + program + '"' : program;
  if (!entry.Arguments.empty()) command.commandLine += ' ' + ExpandVariables(entry.Arguments, place.environment);
  command.folder = ResolveProgramPath(entry.StartIn.empty() ? entry.Path : entry.StartIn, place);
  return command;
}

}  // namespace vantor
