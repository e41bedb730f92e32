; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer. The build passes VERSION, COPYRIGHT, ICON, STAGE (the
; installed files), FILES and REMOVALS (what to put in place and take away
; again, listed from STAGE so that the uninstaller removes nothing it did not
; install, and SIZE_KB), RUNNING_MUTEX (the name the running program holds)
; and OUTFILE.
;
; It installs for everyone on the PC (admin, Program Files, HKLM) or only for
; the user who runs it (no admin, the user's own programs folder, HKCU);
; silently for everyone unless /CurrentUser is given. There is one Ternavik
; per PC: an install elsewhere is removed first, whatever its scope.
Unicode true
; 64-bit: the program is, and a 32-bit installer does nothing under wine64.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestSupportedOS all
ManifestDPIAware true
; A file that cannot be written stops the install rather than being skipped.
AllowSkipFiles off

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ternavik"
; What the uninstaller reads back: the first folder the install had to make.
!define RECORD "uninstall.ini"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Ternavik"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
; An upgrade keeps the scope of what is there.
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
; The uninstaller finds its scope from the key that names its folder.
!define MULTIUSER_NOUNINSTALL
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE \
  "A Ternavik minden felhasználónak csak rendszergazdaként telepíthető."
; The scope page in Hungarian, which NSIS's language file lacks.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Kinek legyen telepítve?"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Válassza ki, kik használhatják a Ternavikot."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP \
  "Kinek legyen elérhető a Ternavik ezen a számítógépen? A csak saját részre való telepítéshez nem kell rendszergazdai jog. $_CLICK"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Mindenkinek ezen a számítógépen (rendszergazdai jog kell)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Csak nekem"

!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

Name "Ternavik"
OutFile "${OUTFILE}"
BrandingText "Ternavik ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1038 "ProductName" "Ternavik"
VIAddVersionKey /LANG=1038 "CompanyName" "Ternavik"
VIAddVersionKey /LANG=1038 "FileDescription" "Ternavik telepítő"
VIAddVersionKey /LANG=1038 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1038 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1038 "InternalName" "Ternavik-setup"
VIAddVersionKey /LANG=1038 "OriginalFilename" "Ternavik-${VERSION}-setup.exe"
VIAddVersionKey /LANG=1038 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
; The GPL asks nothing of someone who only runs the program: the licence is
; there to read, and the button goes on.
!define MUI_LICENSEPAGE_TEXT_TOP "A Ternavik szabad szoftver, a GNU GPL 3. vagy későbbi változata szerint."
!define MUI_LICENSEPAGE_TEXT_BOTTOM \
  "A program használatához nem kell elfogadni semmit: a licenc azt mondja el, mit tehet, ha továbbadja vagy módosítja. $_CLICK"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Ternavik indítása"
!define MUI_FINISHPAGE_RUN_FUNCTION StartTernavik
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Hungarian"

; Stops until the program is closed: files in use cannot be replaced, and a
; folder left half old, half new would not start. Silently it gives up.
!macro WAIT_UNTIL_CLOSED PREFIX
  Function ${PREFIX}WaitUntilClosed
    check:
      System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
      IntPtrCmp $0 0 closed
      System::Call 'kernel32::CloseHandle(p r0)'
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "A Ternavik fut. Zárja be, majd kattintson az Újra gombra." /SD IDCANCEL IDRETRY check
      SetErrorLevel 3
      Quit
    closed:
  FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."

; Removes the empty folders from $0's parent up to $1, the first folder the
; install made (nothing when it made none above $0).
!macro REMOVE_MADE_PARENTS PREFIX
  Function ${PREFIX}RemoveMadeParents
    ${If} $1 == ""
    ${OrIf} $1 == $0
      Return
    ${EndIf}
    StrCpy $2 $0
    ${Do}
      ${GetParent} $2 $2
      ${If} $2 == ""
        Return
      ${EndIf}
      RMDir $2
      ${If} $2 == $1
        Return
      ${EndIf}
    ${Loop}
  FunctionEnd
!macroend
!insertmacro REMOVE_MADE_PARENTS ""
!insertmacro REMOVE_MADE_PARENTS "un."

; The Ternavik the key under $0 (HKLM or HKCU) names, removed by its own
; uninstaller, waited for; a key whose folder is gone is dropped.
Function RemoveInstalled
  ${If} $0 == HKLM
    ReadRegStr $3 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${Else}
    ReadRegStr $3 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${EndIf}
  ${If} $3 == ""
    Return
  ${EndIf}
  DetailPrint "Az előző Ternavik eltávolítása: $3"
  ${If} ${FileExists} "$3\uninstall.exe"
    ReadINIStr $4 "$3\${RECORD}" "Ternavik" "CreatedFolder"
    ; _?= keeps it in place, so that it can be waited for.
    ExecWait '"$3\uninstall.exe" /S _?=$3' $5
    ${If} $5 == 0
      Delete "$3\uninstall.exe"
      RMDir "$3"
      StrCpy $0 $3
      StrCpy $1 $4
      Call RemoveMadeParents
    ${EndIf}
  ${ElseIf} $0 == HKLM
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${Else}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}
FunctionEnd

Function RemoveEveryInstalled
  StrCpy $0 HKLM
  Call RemoveInstalled
  StrCpy $0 HKCU
  Call RemoveInstalled
  ReadRegStr $3 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $4 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} "$3$4" != ""
    MessageBox MB_OK|MB_ICONSTOP \
      "Az előző Ternavik ($3$4) nem távolítható el. Ha minden felhasználónak van telepítve, rendszergazdaként próbálja újra." \
      /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Function StartTernavik
  ; Through the shell, so that an installer run as admin does not start the
  ; program as admin too.
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\ternavik.exe"'
FunctionEnd

Function .onInit
  ; MultiUser sets the folder of the scope; one given with /D= wins.
  StrCpy $9 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $9 != ""
    StrCpy $INSTDIR $9
  ${EndIf}
FunctionEnd

Section "Ternavik" SecProgram
  SectionIn RO
  Call WaitUntilClosed
  Call RemoveEveryInstalled

  ; The first folder of the path that is not there yet, for the uninstaller.
  StrCpy $0 $INSTDIR
  StrCpy $1 ""
  ${Do}
    ${If} $0 == ""
    ${OrIf} ${FileExists} "$0\*.*"
      ${ExitDo}
    ${EndIf}
    StrCpy $1 $0
    ${GetParent} $0 $0
  ${Loop}

  !include "${FILES}"
  WriteINIStr "$INSTDIR\${RECORD}" "Ternavik" "CreatedFolder" $1
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Ternavik.lnk" "$INSTDIR\ternavik.exe" "" "$INSTDIR\ternavik.exe" 0

  ; SHCTX: HKLM for everyone, HKCU for one user.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Ternavik"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ternavik.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Ternavik"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Parancsikon az asztalon" SecDesktop
  CreateShortcut "$DESKTOP\Ternavik.lnk" "$INSTDIR\ternavik.exe" "" "$INSTDIR\ternavik.exe" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "A Ternavik és egy bejegyzés a Start menüben."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "A Ternavik indítható az asztalról is."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Which scope this uninstaller's folder was installed in: the key that names
; it is its own. An orphan (another install took the key) removes only files.
Var OwnsKey

Function un.onInit
  StrCpy $OwnsKey ""
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    SetShellVarContext all
    StrCpy $OwnsKey 1
  ${ElseIf} $1 == $INSTDIR
    SetShellVarContext current
    StrCpy $OwnsKey 1
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.WaitUntilClosed
  ReadINIStr $1 "$INSTDIR\${RECORD}" "Ternavik" "CreatedFolder"
  ${If} $OwnsKey == 1
    Delete "$SMPROGRAMS\Ternavik.lnk"
    Delete "$DESKTOP\Ternavik.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${EndIf}
  !include "${REMOVALS}"
  Delete "$INSTDIR\${RECORD}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: never what someone else put in the folder.
  RMDir "$INSTDIR"
  StrCpy $0 $INSTDIR
  Call un.RemoveMadeParents
SectionEnd
