// CFlipperOpts: the file swapper's settings from "flipper.ini" in the per-user data folder, section
// "PRODUCT": a missing key takes its default, an empty one stays empty.
#pragma once

#include <string>

class CFlipperOpts {
 public:
  // Creates the file empty when it is missing; "Unable to open INI." when it can be neither found nor
  // made (the defaults then hold).
  void Load();

  std::string m_updateLog = "KCXProupdater.LOG";
  std::string m_productName = "Plotwrane Professional";
  // The program started again after the swap, beside the swapper: the main program.
  std::string m_exeName = "Vuruzudo";
  bool m_installer = false;
};
