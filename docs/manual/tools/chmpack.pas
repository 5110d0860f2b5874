{ chmpack PROJECT OUTPUT.chm

  Packs the pages and pictures named in a project file into a compiled help
  file with Free Pascal's TChmWriter, which writes a context-id map that
  resolves (chmcmd 3.2.2 stores absolute build paths in it instead).

  Project file in UTF-8, one "key=value" a line, "#" starts a comment; file
  paths are relative to the project file's folder and keep their folders in
  the archive:
    title=Vesk - upute         the title
    codepage=1250              the file's code page, which the title is stored in
    default=index.htm          the default topic
    locale=1050                the Windows LCID (1050 = Croatian)
    toc=Vesk.hhc               optional contents (sitemap) file
    index=Vesk.hhk             optional keyword index (sitemap) file
    file=index.htm             a page or picture, repeated
    context=1000 index.htm     a context id and its topic, repeated }
program chmpack;

{$mode objfpc}{$H+}

uses
  cwstring, Classes, SysUtils, chmwriter;

procedure Fail(const Text: string);
begin
  WriteLn(StdErr, 'chmpack: ', Text);
  Halt(1);
end;

// The UTF-8 text in the given Windows code page.
function InCodePage(const Utf8Text: string; CodePage: Word): RawByteString;
begin
  Result := Utf8Text;
  SetCodePage(Result, CP_UTF8, False);
  SetCodePage(Result, CodePage, True);
end;

function LoadStream(const FileName: string): TMemoryStream;
begin
  if not FileExists(FileName) then
    Fail('missing file ' + FileName);
  Result := TMemoryStream.Create;
  Result.LoadFromFile(FileName);
  Result.Position := 0;
end;

procedure AddFile(Writer: TChmWriter; const Root, RelativeName: string);
var
  Stream: TMemoryStream;
  Folder: string;
begin
  if (RelativeName = '') or (RelativeName[1] = '/') or (Pos('..', RelativeName) > 0) or
    (Pos('\', RelativeName) > 0) then
    Fail('file paths must be relative and plain: ' + RelativeName);
  Folder := ExtractFilePath(RelativeName);
  Stream := LoadStream(Root + RelativeName);
  try
    Writer.AddStreamToArchive(ExtractFileName(RelativeName), '/' + Folder, Stream, True);
  finally
    Stream.Free;
  end;
end;

procedure AddContext(Writer: TChmWriter; const Value: string);
var
  Blank: Integer;
  Id: LongWord;
begin
  Blank := Pos(' ', Value);
  if (Blank < 2) or not TryStrToDWord(Copy(Value, 1, Blank - 1), Id) then
    Fail('context needs "ID topic": ' + Value);
  Writer.AddContext(Id, Trim(Copy(Value, Blank + 1, MaxInt)));
end;

type
  // TChmWriter places the contents and index files correctly only when they are
  // appended after the last page, from its OnLastFile event.
  TContents = class
    Writer: TChmWriter;
    FileName: string;
    IndexFileName: string;
    procedure Append(Sender: TObject);
  end;

procedure TContents.Append(Sender: TObject);
var
  Stream: TMemoryStream;
begin
  if FileName <> '' then
  begin
    Stream := LoadStream(FileName);
    Writer.AppendTOC(Stream);
    Stream.Free;
  end;
  if IndexFileName <> '' then
  begin
    Stream := LoadStream(IndexFileName);
    Writer.AppendIndex(Stream);
    Stream.Free;
  end;
end;

var
  Project: TStringList;
  Root, Line, Key, Value, TocFile, IndexFile, Title: string;
  CodePage: Word;
  Output: TFileStream;
  Writer: TChmWriter;
  Contents: TContents;
  Equals, I: Integer;
begin
  if ParamCount <> 2 then
    Fail('usage: chmpack PROJECT OUTPUT.chm');
  Project := TStringList.Create;
  Project.LoadFromFile(ParamStr(1));
  Root := ExtractFilePath(ExpandFileName(ParamStr(1)));
  TocFile := '';
  IndexFile := '';
  Title := '';
  CodePage := 1250;
  Output := TFileStream.Create(ParamStr(2), fmCreate);
  Writer := TChmWriter.Create(Output, True);
  Writer.FullTextSearch := False;
  for I := 0 to Project.Count - 1 do
  begin
    Line := Trim(Project[I]);
    if (Line = '') or (Line[1] = '#') then
      Continue;
    Equals := Pos('=', Line);
    if Equals < 2 then
      Fail('line ' + IntToStr(I + 1) + ' is not key=value');
    Key := Copy(Line, 1, Equals - 1);
    Value := Copy(Line, Equals + 1, MaxInt);
    if Key = 'title' then
      Title := Value
    else if Key = 'codepage' then
      CodePage := StrToInt(Value)
    else if Key = 'default' then
      Writer.DefaultPage := Value
    else if Key = 'locale' then
      Writer.LocaleID := StrToDWord(Value)
    else if Key = 'toc' then
      TocFile := Value
    else if Key = 'index' then
      IndexFile := Value
    else if Key = 'file' then
      AddFile(Writer, Root, Value)
    else if Key = 'context' then
      AddContext(Writer, Value)
    else
      Fail('unknown key ' + Key);
  end;
  Writer.Title := InCodePage(Title, CodePage);
  Contents := TContents.Create;
  Contents.Writer := Writer;
  if TocFile <> '' then
    Contents.FileName := Root + TocFile;
  if IndexFile <> '' then
    Contents.IndexFileName := Root + IndexFile;
  if (TocFile <> '') or (IndexFile <> '') then
    Writer.OnLastFile := @Contents.Append;
  Writer.Execute;
  Contents.Free;
  Writer.Free;
  Project.Free;
end.
