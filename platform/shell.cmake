# Stand-ins for the shell: hidden message windows, the notification area,
# icons, pop-up menus, the cursor and the application object's services.

target_sources(tesserin_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/WinTypes.h
  ${CMAKE_CURRENT_LIST_DIR}/Events.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/MessageWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationObject.cpp ${CMAKE_CURRENT_LIST_DIR}/ApplicationObject.h
  ${CMAKE_CURRENT_LIST_DIR}/ShellNotify.cpp ${CMAKE_CURRENT_LIST_DIR}/ShellNotify.h
  ${CMAKE_CURRENT_LIST_DIR}/TrayClicks.cpp ${CMAKE_CURRENT_LIST_DIR}/TrayClicks.h
)

target_sources(tesserin_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Icon.cpp ${CMAKE_CURRENT_LIST_DIR}/Icon.h
  ${CMAKE_CURRENT_LIST_DIR}/Menus.cpp ${CMAKE_CURRENT_LIST_DIR}/Menus.h
  ${CMAKE_CURRENT_LIST_DIR}/Desktop.cpp ${CMAKE_CURRENT_LIST_DIR}/Desktop.h
  ${CMAKE_CURRENT_LIST_DIR}/QtNotifyIconService.cpp ${CMAKE_CURRENT_LIST_DIR}/QtNotifyIconService.h
)
