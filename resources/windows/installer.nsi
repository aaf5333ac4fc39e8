; The program's Windows installer: the program folder, a start-menu entry, the
; exercise file types opened by the program, and an uninstaller that takes
; all of it away again. Built by the build's windows-package target, which
; defines VERSION, VERSION_QUAD, STAGE (the folder of files to install), FILES
; and REMOVALS (the generated lists of them), ICON and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define PRODUCT "Tavrona Lexima"
!define PROGRAM "tavrona-lexima.exe"
!define UNINSTALLER "desinstaller.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TavronaLexima"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!define MUI_FINISHPAGE_RUN_TEXT "Lancer ${PRODUCT}"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "Installation de ${PRODUCT} ${VERSION}"

; An exercise file type: its extension names a type of the program's, which
; the program opens, with the program's icon.
!macro Associate EXTENSION DESCRIPTION
  WriteRegStr HKCR ".${EXTENSION}" "" "TavronaLexima.${EXTENSION}"
  WriteRegStr HKCR "TavronaLexima.${EXTENSION}" "" "${DESCRIPTION}"
  WriteRegStr HKCR "TavronaLexima.${EXTENSION}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCR "TavronaLexima.${EXTENSION}\shell\open" "" "Ouvrir avec ${PRODUCT}"
  WriteRegStr HKCR "TavronaLexima.${EXTENSION}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
!macroend

; The extension is removed only while it still names the program's type:
; another program may have taken it since.
!macro Dissociate EXTENSION
  ReadRegStr $0 HKCR ".${EXTENSION}" ""
  StrCmp $0 "TavronaLexima.${EXTENSION}" 0 +2
    DeleteRegKey HKCR ".${EXTENSION}"
  DeleteRegKey HKCR "TavronaLexima.${EXTENSION}"
!macroend

Section "${PRODUCT}"
  SetShellVarContext all
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}"
  CreateShortcut "${MENU_FOLDER}\Désinstaller ${PRODUCT}.lnk" "$INSTDIR\${UNINSTALLER}"

  !include "${ASSOCIATIONS}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  !include "${DISSOCIATIONS}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  Delete "${MENU_FOLDER}\${PRODUCT}.lnk"
  Delete "${MENU_FOLDER}\Désinstaller ${PRODUCT}.lnk"
  RMDir "${MENU_FOLDER}"

  ; Only the files the installer wrote, then the folders they leave empty: the
  ; teacher may have chosen a folder that holds other files.
  !include "${REMOVALS}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
