// CInstanceBusWindow: what this instance's main window answers other instances on the instance bus.
#pragma once

#include "platform/proc/instance_bus.h"

class CInstanceBusWindow : public proc::InstanceBusHandler {
 public:
  // Starts the bus with this window's answers, on the interface thread; false when it cannot listen.
  bool Start();
  ~CInstanceBusWindow() override;

  proc::BusWindowState Describe() override;
  void BringToFront() override;
  void Close() override;
  int64_t DeliverHandover(int64_t senderToken, bool popupIsMainWindow) override;

  // The main window's user data as the others read it: this instance's slot in the instance record.
  void SetUserData(int64_t data) { m_nUserData = data; }
  int64_t GetUserData() const { return m_nUserData; }

 private:
  int64_t m_nUserData = 0;
  bool m_bStarted = false;
};
