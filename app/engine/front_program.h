// The program whose window is in front, asked for by its file name.
#pragma once

#include <string>
#include <vector>

namespace vantor {

class FrontProgram {
 public:
  virtual ~FrontProgram() = default;
  // The file name ("notepad.exe") of the process that owns the window in
  // front, or "" when there is none or it cannot be queried.
  virtual std::string FileName() = 0;
};

// The front program's name, asked for at most once and only when wanted.
class FrontNameOnce {
 public:
  explicit FrontNameOnce(FrontProgram* front) : front_(front) {}
  const std::string& Get() {
    if (!read_ && front_) name_ = front_->FileName();
    read_ = true;
    return name_;
  }

 private:
  FrontProgram* front_;
  bool read_ = false;
  std::string name_;
};

// A packaged app's window is a frame owned by the frame host; the app's own
// process owns the frame's core window. Given the file name owning the front
// window and those owning its core-window children, the name that stands for
// the program in front.
bool IsFrameHost(const std::string& fileName);
std::string ProgramBehindFrame(const std::string& frontName, const std::vector<std::string>& coreWindowNames);

}  // namespace vantor
