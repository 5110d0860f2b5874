; The Windows installer of Vesk, made by scripts/windows.sh (makensis -DVERSION -DFILES -DOUTFILE
; -DICON).
; Per user, without administrator rights: the programs in %LOCALAPPDATA%\Programs\Vesk, a
; Start-menu entry, an optional desktop shortcut, .vesk files opened by Vesk, and an uninstaller
; that removes the programs and keeps the user's documents (Documents\Vesk) and settings.
; /S installs and uninstalls silently.
; A 64-bit installer, as the programs are (and so it runs where they run, under wine64 too).
Target amd64-unicode
!include "MUI2.nsh"

Name "Vesk ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Vesk"
InstallDirRegKey HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vesk" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "Vesk ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vesk"
!define FILE_CLASS "Vesk.Izracun"

!define MUI_ABORTWARNING
; The program's own icon, drawn at build time, on the installer and the uninstaller.
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vesk.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Croatian"

Section "Vesk" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !include "${FILES}\install-files.nsh"
  WriteUninstaller "$INSTDIR\Vesk-uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Vesk.lnk" "$INSTDIR\vesk.exe"

  ; A double-click on a saved calculation opens it in Vesk.
  WriteRegStr HKCU "Software\Classes\.vesk" "" "${FILE_CLASS}"
  WriteRegStr HKCU "Software\Classes\${FILE_CLASS}" "" "Vesk izračun"
  WriteRegStr HKCU "Software\Classes\${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\vesk.exe,0"
  WriteRegStr HKCU "Software\Classes\${FILE_CLASS}\shell\open\command" "" '"$INSTDIR\vesk.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vesk"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vesk.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Vesk-uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Vesk-uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "Prečac na radnoj površini" SectionDesktop
  CreateShortcut "$DESKTOP\Vesk.lnk" "$INSTDIR\vesk.exe"
SectionEnd

; The programs and the entries the installer made; the documents and the settings
; (HKCU\Software\Vesk) are the user's and stay.
Section "Uninstall"
  !include "${FILES}\uninstall-files.nsh"
  Delete "$INSTDIR\Vesk-uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Vesk.lnk"
  Delete "$DESKTOP\Vesk.lnk"
  ReadRegStr $0 HKCU "Software\Classes\.vesk" ""
  StrCmp $0 "${FILE_CLASS}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.vesk"
  DeleteRegKey HKCU "Software\Classes\${FILE_CLASS}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
