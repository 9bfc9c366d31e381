<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP 주소로 프린터 찾기</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>프린터 IP 주소 입력</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>IP 주소의 네 부분을 모두 입력하십시오.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>IP 주소의 각 부분은 0에서 255 사이의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>이 IP 주소에서 응답하는 프린터가 없습니다. 주소를 확인하고, 프린터가 켜져 있고 네트워크에 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>이 IP 주소의 장치는 지원되는 3D 프린터가 아닙니다.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>이 컴퓨터가 네트워크에 연결되어 있지 않습니다. 프린터가 연결된 네트워크에 연결한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>이 프린터는 %1에서 아직 지원하지 않는 모델입니다. 사용하려면 최신 버전의 %1을(를) 설치하십시오. 지금 다운로드 페이지를 여시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>내 프린터 추가</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>시리얼</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP 주소로 프린터 찾기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>목록에서 추가할 프린터를 선택하십시오.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>이 컴퓨터가 네트워크에 연결되어 있지 않습니다. 프린터가 연결된 네트워크에 연결한 후 다시 검색하십시오.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>이 프린터는 %1에서 아직 지원하지 않는 모델입니다. 사용하려면 최신 버전의 %1을(를) 설치하십시오. 지금 다운로드 페이지를 여시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AdjustedSettingsNotice</name>
    <message>
        <source>msgProfileValuesAdjusted</source>
        <translation>이 프로파일 파일의 일부 값이 이 프린터가 허용하는 범위를 벗어나 허용값으로 사용됩니다 (설정: 파일의 값 → 사용되는 값):</translation>
    </message>
    <message>
        <source>msgProfileFilesReplacedOrAdjusted</source>
        <translation>이 프로파일 파일을 읽으면서 프로그램이 사용하는 값이 바뀌었습니다. 목록의 각 제목이 무엇이 바뀌었는지 알려 주며, 그 아래에 해당 파일과 설정이 있습니다:</translation>
    </message>
    <message>
        <source>msgRecentProfileReplacedByShipped</source>
        <translation>이 파일을 읽을 수 없습니다(손상되었거나 프로파일이 아닙니다). 대신 기본 제공 PLA 프로파일을 사용합니다.</translation>
    </message>
    <message>
        <source>msgRecentCommonProfileRebuilt</source>
        <translation>이 파일을 읽을 수 없습니다(손상되었습니다). 공통 설정을 카트리지 프로파일에서 다시 만듭니다.</translation>
    </message>
    <message>
        <source>msgPrinterMachineFileDamaged</source>
        <translation>대신 내장 장치 값을 사용하며, 파일을 고쳐 다시 읽을 때까지 슬라이싱하지 않습니다.</translation>
    </message>
    <message>
        <source>msgPrinterStartEndCodeDamaged</source>
        <translation>시작 및 종료 G-code가 없으며, 파일을 고쳐 다시 읽을 때까지 슬라이싱하지 않습니다.</translation>
    </message>
    <message>
        <source>msgPrinterSlicingProfileDamaged</source>
        <translation>대신 내장 프로필 값을 사용하며, 파일을 고쳐 다시 읽을 때까지 슬라이싱하지 않습니다.</translation>
    </message>
    <message>
        <source>msgPrinterNameListDamaged</source>
        <translation>파일 안의 프린터 이름을 하나도 사용하지 않으므로, 그 이름을 보고하는 프린터는 이 모델로 인식되지 않습니다.</translation>
    </message>
    <message>
        <source>msgPrinterModelUnusable</source>
        <translation>파일을 제자리에 되돌릴 때까지 이 폴더의 프린터 모델은 사용할 수 없으며, 대신 다른 프린터 모델을 사용합니다.</translation>
    </message>
    <message>
        <source>msgProfileFilesReplaced</source>
        <translation>이 파일을 온전히 읽을 수 없습니다. 각 파일 아래에 무엇이 잘못되었는지와 대신 사용되는 것이 표시됩니다:</translation>
    </message>
    <message>
        <source>msgProfileValuesNoNumber</source>
        <translation>이 파일의 일부 값이 숫자가 아닙니다. 해당 설정에는 내장 값을 사용합니다 (설정: 파일의 텍스트 → 사용되는 값):</translation>
    </message>
    <message>
        <source>msgProfileValuesMissing</source>
        <translation>이 파일에 일부 설정이 없습니다. 각각 내장 값을 사용합니다 (설정 → 사용되는 값):</translation>
    </message>
    <message>
        <source>msgFileDamageAndReplacement</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>msgFileDamageMissing</source>
        <translation>이 파일이 없습니다.</translation>
    </message>
    <message>
        <source>msgFileDamageNotAFile</source>
        <translation>이 파일 자리에 폴더, FIFO 또는 장치가 있습니다.</translation>
    </message>
    <message>
        <source>msgFileDamageUnreadable</source>
        <translation>이 파일을 읽을 수 없습니다(권한이 없거나 읽기 오류).</translation>
    </message>
    <message>
        <source>msgFileDamageEmpty</source>
        <translation>이 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>msgFileDamageLongLine</source>
        <translation>이 파일의 한 줄이 너무 깁니다.</translation>
    </message>
    <message>
        <source>msgFileDamageNoStartTag</source>
        <translation>이 파일의 첫 줄이 ";[START CODE]"가 아닙니다(다른 인코딩이나 다른 줄 끝 형식으로 저장되었나요?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoEndTag</source>
        <translation>이 파일에 ";[END CODE]" 줄이 없습니다(파일이 잘렸나요?).</translation>
    </message>
    <message>
        <source>msgFileDamageNoKeys</source>
        <translation>이 파일은 장치 키를 하나도 설정하지 않습니다.</translation>
    </message>
    <message>
        <source>msgFileDamageNoProfileKeys</source>
        <translation>이 파일은 프로필 설정을 하나도 설정하지 않습니다.</translation>
    </message>
    <message>
        <source>msgFileDamageNoNames</source>
        <translation>이 파일에는 프린터 이름이 하나도 없습니다.</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>카트리지 정보</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>사용자 지정 색상 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>업데이트 서버에 연결할 수 없습니다. 인터넷 연결을 확인하고 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>업데이트 서버에서 최신 버전을 확인할 수 없습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>새 버전 %1을(를) 사용할 수 있습니다. 다운로드 페이지를 여시겠습니까?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Colored Layer </source>
        <translation>레이어별 색상 </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>균등 분배</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>이 레이어 번호는 이미 다른 행에 있습니다.</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>균등 분배를 하면 표의 행이 바뀝니다. 표를 초기화하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>사용자 프로파일 편집</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>프로파일 저장</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>프로파일 파일을 찾거나 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>사용자 프로파일을 저장하지 못했습니다. 프로파일 폴더에 쓸 수 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>사용자 프로파일 목록</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>먼저 프로파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>편집할 프로파일을 하나만 선택하십시오.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>프로파일 파일을 삭제하지 못했습니다:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>프로파일 목록을 저장하지 못했습니다. 아무것도 삭제되지 않았습니다. 프로파일 폴더에 쓸 수 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>프로파일 목록을 읽을 수 없으므로 변경하지 않습니다. 프로파일 폴더의 profile_list.xml 파일을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Edit Start/End G-code</source>
        <translation>시작/종료 G-code 편집</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>시작 / 종료 G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>시작 G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>종료 G-code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Version : </source>
        <translation>버전 : </translation>
    </message>
    <message>
        <source>OpenGL Version : </source>
        <translation>OpenGL 버전 : </translation>
    </message>
    <message>
        <source>is developed by %1.</source>
        <translation>개발: %1</translation>
    </message>
    <message>
        <source>Copyright (c) %1. All rights reserved.</source>
        <translation>Copyright (c) %1. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>파일을 불러오는 중..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>모델을 준비하는 중..</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>가운데로 이동</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>위치 초기화</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Multiply</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Selected model will be copied.</source>
        <translation>선택한 모델이 복제됩니다.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>복제 개수</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>내 프린터</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>네트워크 프린터 추가</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>로컬 프린터 추가</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>이 프린터는 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>선택한 프린터가 없어 현재 사용 중인 프린터가 없습니다. 목록에서 프린터를 선택하고 확인을 누르십시오.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>프린터 목록을 저장하지 못했습니다. 변경 내용은 그대로 표시됩니다. 데이터 폴더에 쓸 수 있는지 확인하거나, 취소를 눌러 변경 내용을 버리십시오.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>프린터 목록 파일을 모두 읽지 못해 일부 프린터가 여기에 없을 수 있습니다. 파일을 지금 표시된 프린터로 바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>새 사용자 프로파일</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로파일</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>내보낸 프로파일</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>프로파일 선택</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>프로파일 정보 파일 (*.ini)</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>프로파일 이름에는 &lt; &gt; | \ / " * ? [ ] : 문자와 제어 문자를 쓸 수 없으며, 점으로 시작하거나 끝날 수 없습니다.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>프로파일 이름은 최대 30자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>설명은 최대 300자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>프로파일 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>이미 사용 중인 프로파일 이름입니다. 다른 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>기본 프로파일 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>사용자 프로파일을 만들지 못했습니다. 프로파일 폴더에 같은 이름의 파일이 이미 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>프로파일 목록을 읽을 수 없습니다. 프로파일 폴더의 profile_list.xml 파일을 확인하십시오.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>프로파일 목록을 저장하지 못했습니다. 프로파일 폴더에 쓸 수 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimized Direction</source>
        <translation>최적 방향</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>출력 방향 최적화</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : 얇은 영역</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : 오버행 면적  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : 서포트 양    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>순위</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>출력을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>보안 출력 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>비밀번호가 틀렸습니다. 확인 후 다시 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>파일이 준비되었습니다. 프린터를 확인하는 중...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>출력 작업을 준비하지 못했습니다. 슬라이싱이 실패했거나 취소되었거나, 프린터에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>카트리지에 남은 필라멘트가 이 출력에 필요한 양보다 적습니다. 그래도 출력하시겠습니까?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>출력 작업을 프린터로 보내는 중...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>출력 작업을 보내지 못했습니다. 프린터가 데이터 수신을 멈추었거나 연결을 끊었습니다.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>출력 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>출력 작업을 프린터로 보냈습니다.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>이 작업의 USB 프린터가 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>출력 파일이 프린터의 남은 메모리보다 큽니다.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableState</source>
        <translation>프린터 상태에 대한 응답을 읽을 수 없습니다. 프린터를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableMemory</source>
        <translation>프린터의 여유 메모리에 대한 응답을 읽을 수 없습니다. 프린터를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>PrintMsg_UnreadableFilament</source>
        <translation>카트리지에 남은 필라멘트에 대한 프린터의 응답을 읽을 수 없습니다. 프린터를 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>PrintMsg_FileReadFail</source>
        <translation>출력 작업의 G-code 파일을 읽을 수 없습니다. 프린터로 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>이 컴퓨터가 네트워크에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>프린터가 출력할 준비가 되지 않았습니다. 프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>출력하기 전에 베드 레벨링이 필요합니다. 먼저 프린터에서 베드 레벨링을 하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>출력하기 전에 노즐 보정이 필요합니다. 먼저 프린터에서 노즐을 보정하십시오.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>프린터가 사용 중이거나 준비되지 않았습니다. 프린터가 대기 상태일 때 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>PrinterProgress</name>
    <message>
        <source>PrinterProgressMsg</source>
        <translation>프린터의 응답을 기다리는 중...</translation>
    </message>
</context>
<context>
    <name>PrintDirectionOptimizer</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>최적 출력 방향 계산 중..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Profile Setting - Easy Mode</source>
        <translation>프로파일 설정 - 간편 모드</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>간편 모드</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>빠른 출력 프로파일</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>빠른 속도 - 낮은 품질</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>보통 속도 - 보통 품질</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>저소음 - 보통 품질</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>느린 속도 - 높은 품질</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>카트리지 1번</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>카트리지 2번</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>베드 접착</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>카트리지 번호</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>빌드 플레이트 접촉부</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>모든 곳</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>서포트 패턴</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>지그재그</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>내부 채움</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>내부 채움 밀도 (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>내부 채움 패턴</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>동심원</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>크리스털 (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>크리스털 (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>와이프 타워</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>와이프 타워 사용</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>바깥쪽 카트리지 번호</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>안쪽 카트리지 번호</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>이 품질과 재료의 간편 모드 프로파일을 불러오지 못했습니다. 카트리지는 현재 프로파일을 유지합니다.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Machine Setting</source>
        <translation>장비 설정</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>프린터 모델</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>노즐 수</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>프린터 제어</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>베드 가열 기능</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>장비 중심이 (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>출력 크기</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>최대 너비 (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>최대 깊이 (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>최대 높이 (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>이메일 전송</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>받는 사람 주소</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>확인 횟수</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>이 프린터 모델의 장비 설정을 읽을 수 없습니다. 다른 프린터 모델을 선택하십시오.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>장비 중심이 (0, 0)이면 모든 위치를 베드 가운데에서부터 잽니다. 프린터가 이 방식을 쓸 때만 사용하십시오.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>받는 사람 주소 목록이 올바르지 않습니다. 이메일 주소를 ';'로 구분하여 입력하십시오.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>받는 사람 주소를 저장했습니다. 이제부터 모든 G-code 파일의 헤더에 기록됩니다.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>프린터가 출력 상황을 알릴 이메일 주소(';'로 구분)와 출력을 확인하는 횟수입니다. 둘 다 G-code 헤더에 기록됩니다.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>프린터의 원점 (0, 0)이 베드 가운데에 있으면 선택하십시오.</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>프린터에 가열 베드가 있는지 여부입니다. 프린터 모델에 따라 정해집니다.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advanced Mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>Advance Mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>카트리지 목록</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>프로파일 설정</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>프로파일 파일을 찾거나 읽을 수 없습니다. 현재 설정을 유지합니다.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>출력되는 각 레이어의 높이(mm)입니다. 레이어가 얇을수록 표면이 매끄럽지만 출력 시간이 길어집니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>레이어 높이 (mm)</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>이 카트리지로 출력할 때의 노즐 온도입니다. 재료마다 적정 범위가 있습니다.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>노즐 온도</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>출력 중 빌드 플레이트의 온도입니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>베드 온도</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>모델 내부를 채우는 밀도(%)입니다. 0이면 속이 비고, 100이면 꽉 찹니다.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>내부 채움 밀도 (%)</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>필라멘트</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>이 카트리지의 재료입니다.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>필라멘트의 지름(mm)입니다. 카트리지에 따라 정해지며 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>지름 (mm)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>압출되는 재료의 양을 배율(%)로 조정합니다. 출력물에 틈이 보이면 올리고, 뭉침이 보이면 낮추십시오.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>유량 보정 (%)</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>품질 / 내부 채움</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>바깥 벽의 두께(mm)입니다. 벽을 이루는 선의 개수가 이에 따라 정해집니다.</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>벽 두께 (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>모델 바닥과 윗면의 솔리드 레이어 두께(mm)입니다.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>바닥/윗면 두께 (mm)</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>첫 레이어의 두께(mm)입니다. 첫 레이어가 두꺼울수록 빌드 플레이트에 잘 붙습니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>첫 레이어 두께 (mm)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>첫 레이어의 선 너비로, 보통 선 너비에 대한 비율(%)입니다. 선이 넓을수록 빌드 플레이트에 잘 붙습니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>첫 레이어 선 너비 (%)</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>이동 경로를 모델 안쪽으로 두어 노즐의 리트랙션 횟수를 줄입니다. 끄기, 모든 곳, 또는 윗면과 바닥면 위를 제외한 모든 곳 중에서 고릅니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>리트랙션 코밍</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>스킨 제외</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>내부 채움</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>모델 내부 채움의 패턴입니다.</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>내부 채움 패턴</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>동심원</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>크리스털 (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>크리스털 (2)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>내부 채움이 벽 안으로 들어가는 정도로, 선 너비에 대한 비율(%)입니다. 벽과 잘 결합되게 합니다.</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>내부 채움 겹침 (%)</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>모델 윗면에 솔리드 레이어를 출력합니다. 없으면 윗면에 내부 채움이 드러납니다.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>윗면 솔리드 채움</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>모델 바닥에 솔리드 레이어를 출력합니다. 없으면 바닥에 내부 채움이 드러납니다.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>바닥 솔리드 채움</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>각 레이어의 내부 채움을 벽보다 먼저 출력합니다. 벽은 더 깔끔해지지만 오버행은 나빠질 수 있습니다.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>벽보다 내부 채움 먼저</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>윗면과 바닥면을 채우기 전에 윤곽선을 출력합니다.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>스킨 윤곽선</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>윗면과 바닥면 솔리드 면의 패턴입니다.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>스킨 유형</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>모델을 출력하는 속도(mm/s)입니다. 느리게 출력할수록 품질이 좋아집니다.</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>출력 속도 (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>출력하지 않고 이동할 때의 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>이동 속도 (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>첫 레이어의 출력 속도(mm/s)입니다. 첫 레이어를 느리게 출력하면 빌드 플레이트에 잘 붙습니다.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>첫 레이어 속도 (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>내부 채움의 출력 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>내부 채움 속도 (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>윗면과 바닥면 솔리드 면의 출력 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>윗면/바닥 속도 (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>가장 바깥 벽의 출력 속도(mm/s)입니다. 바깥 벽을 느리게 출력하면 표면이 깔끔해집니다.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>바깥 벽 속도 (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>안쪽 벽의 출력 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>안쪽 벽 속도 (mm/s)</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>리트랙션 / 냉각</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>리트랙션</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>노즐이 빈 공간 위를 이동할 때 필라멘트를 뒤로 당겨 실처럼 흘러나오지 않게 합니다.</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>리트랙션 사용</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>필라멘트를 뒤로 당기고 다시 밀어 넣는 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>속도 (mm/s)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>필라멘트를 뒤로 당기는 길이(mm)입니다.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>길이 (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>리트랙션을 하는 가장 짧은 이동 거리(mm)입니다.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>최소 이동 거리 (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>두 번의 리트랙션 사이에 압출해야 하는 최소 필라멘트 양(mm)입니다.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>리트랙션 전 최소 압출량 (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>필라멘트를 당긴 상태로 노즐이 이동하는 동안 베드가 내려가는 거리(mm)입니다. 노즐이 출력물에 닿지 않게 합니다.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>리트랙션 시 Z 홉 (mm)</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>냉각</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>일반 출력 시 냉각 팬 속도(%)입니다.</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>일반 팬 속도 (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>최소 레이어 시간보다 빨리 출력되는 레이어에서의 냉각 팬 속도(%)입니다.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>최대 팬 속도 (%)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>냉각 팬이 일반 속도에 도달하는 높이(mm)입니다.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>일반 팬 속도 도달 높이 (mm)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>출력 중 냉각 팬을 켭니다.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>냉각 팬 사용 (켜기/끄기)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>한 레이어에 걸리는 최소 시간(초)입니다. 작은 레이어는 식을 수 있도록 더 느리게 출력됩니다.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>최소 레이어 시간 (초)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>최소 레이어 시간을 맞추기 위해 출력 속도를 낮출 수 있는 최저 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>최소 속도 (mm/s)</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>최소 속도로도 레이어가 최소 레이어 시간보다 빨리 출력될 때 베드를 내리고 기다립니다.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>베드 내리기</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>멀티 노즐</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>리트랙션 / 재시작</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>프린터가 다른 카트리지로 바꿀 때 필라멘트를 뒤로 당기는 길이(mm)입니다.</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>리트랙션 길이 (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>프린터가 다른 카트리지로 바꿀 때 필라멘트를 뒤로 당기는 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>리트랙션 속도 (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>프린터가 카트리지를 바꾸는 동안 베드가 내려가는 거리(mm)입니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>베드 내리기 (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>카트리지를 바꾼 뒤 다시 출력을 시작할 때 추가로 밀어 넣는 필라멘트 길이(mm)입니다. 음수이면 덜 밀어 넣습니다.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>재시작 추가 위치 (mm)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>카트리지가 다시 출력을 시작할 때 추가로 밀어 넣는 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>재시작 추가 속도 (mm/s)</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>대기 온도 / 예열</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>출력하지 않는 노즐을 대기 온도로 식혀 재료가 덜 흘러나오게 합니다.</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>대기 온도 사용</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>다른 카트리지가 출력하는 동안 대기 중인 노즐의 온도입니다.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>작동 중 대기 온도</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>노즐이 처음 출력하기 전에 대기하는 온도입니다.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>초기 대기 온도</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>대기 중인 노즐을 사용하기 조금 전에 다시 가열하여 프린터가 기다리지 않게 합니다.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>예열 사용</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>대기 중인 노즐이 다음 사용 몇 초 전에 다시 가열을 시작할지 정합니다.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>예열 시작 시간 (초)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>와이프 타워</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>카트리지를 바꾼 뒤 각 노즐을 닦아 내는 작은 탑을 모델 옆에 출력합니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>와이프 타워 사용</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>빌드 플레이트에서 와이프 타워가 놓이는 위치입니다.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>타워 위치</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>뒤쪽 왼쪽</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>뒤쪽 가운데</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>뒤쪽 오른쪽</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>가운데 왼쪽</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>가운데 오른쪽</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>앞쪽 왼쪽</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>앞쪽 가운데</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>앞쪽 오른쪽</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>와이프 타워를 채우는 밀도(%)입니다.</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>타워 채움 밀도 (%)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>와이프 타워 아래 래프트가 타워 밖으로 나오는 거리(mm)입니다.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>타워 래프트 여백 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>와이프 타워의 바깥쪽을 출력하는 카트리지입니다.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>타워 바깥쪽 카트리지 번호</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>카트리지(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>카트리지(2)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>와이프 타워 바닥의 너비(mm)입니다. 바깥쪽 둘레에 벽 선 너비 5개만큼의 여유가 있어야 합니다.</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>타워 바닥 크기 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>와이프 타워 바깥쪽의 너비(mm)입니다.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>타워 바깥쪽 크기 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>와이프 타워의 안쪽을 출력하는 카트리지로, 항상 다른 쪽 카트리지입니다.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>타워 안쪽 카트리지 번호</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>와이프 타워 안쪽의 너비(mm)입니다. 바깥쪽보다 벽 선 너비 5개 이상 작아야 합니다.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>타워 안쪽 크기 (mm)</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>형상 오류 보정</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>바깥 벽만 이음매 없이 하나의 나선으로 올라가며 출력합니다. 바닥이 막힌 꽃병 같은 속 빈 모델에 씁니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>바깥 윤곽 나선형 출력</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>모델의 면을 채워진 부피가 아니라 한 줄 선으로 출력합니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>메시 표면만 따라 출력</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>모델의 겹치는 부분을 하나의 부피로 합쳐 겹친 곳의 안쪽이 비지 않게 합니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>결합 모드 A</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>각 레이어의 바깥 윤곽만 남기고 그 안의 구멍은 무시합니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>결합 모드 B</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>표면에 구멍이 있는 모델 부분을 빼지 않고 남겨 구멍을 막습니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>열린 면 닫기</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>열린 모서리를 이어 모델 표면의 구멍을 더 적극적으로 막습니다. 슬라이싱 시간이 길어집니다. 모든 카트리지에 공통입니다.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>확장 스티칭</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>"Unknown Profile"은 저장된 프로파일이 아니므로 선택할 수 없습니다. 목록에서 프로파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>노즐 온도가 이 재료에 맞는 범위(PLA 190~210 °C, ABS 220~240 °C, PVA 225~240 °C)를 벗어났습니다. 필라멘트가 잘 녹지 않거나 노즐 안에서 탈 수 있습니다.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>첫 레이어 속도가 30 mm/s보다 빠르면 첫 레이어가 빌드 플레이트에 붙지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>와이프 타워 크기가 서로 맞지 않습니다. 바닥 크기는 바깥쪽 크기에 벽 선 너비 10개를 더한 값 이상이어야 하고, 안쪽 크기는 바깥쪽 크기에서 벽 선 너비 5개를 뺀 값 이하여야 합니다. 와이프 타워 크기를 바꾸십시오.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>베드 접착</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>카트리지 번호</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>빌드 플레이트 접촉부</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>모든 곳</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>지그재그</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>동심원</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>스커트</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>브림</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>래프트</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>서포트 패턴</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>채움 양 (%)</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>오버행 각도 (°)</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>수평 확장 (mm)</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>X/Y 거리 (mm)</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Z 거리 (mm)</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>서포트 접촉면</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>접촉면 레이어 수</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>접촉면 패턴</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>베드 접착 유형</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>추가 여백 (mm)</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>선 간격 (mm)</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>온도 제어 사용</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>공기 간격 (mm)</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>첫 레이어 공기 간격 (mm)</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>경사 사용</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>윤곽 안쪽 들이기 사용</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>윤곽 들이기 양 (0mm~1mm)</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>바닥층 두께 (mm)</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>바닥층 선 너비 (mm)</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>바닥층 속도 (mm/s)</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>접촉층 두께 (mm)</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>접촉층 선 너비 (mm)</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>접촉층 속도 (mm/s)</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>표면 레이어 수</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>표면 두께 (mm)</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>표면 선 너비 (mm)</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>표면 속도 (mm/s)</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>스커트 선 수</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>스커트 간격 (mm)</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>스커트 최소 길이 (mm)</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>브림 선 수</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>첫 레이어 공기 간격이 이 재료의 허용값(PLA: 0.5 mm, ABS: 0.2 mm)보다 큽니다. 출력 중 모델이 래프트에서 떨어질 수 있습니다.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>래프트가 없으면 첫 레이어가 빌드 플레이트에 잘 붙지 않을 수 있습니다. 이 프린터에는 래프트를 베드 접착 유형으로 권장합니다.</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>돌출된 부분 아래에 서포트를 출력할 위치입니다. 없음, 빌드 플레이트에 닿는 곳만, 또는 모델 위를 포함한 모든 곳 중에서 고릅니다.</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>서포트 구조의 패턴입니다. 격자가 가장 튼튼하고, 직선이 가장 떼어 내기 쉬우며, 지그재그는 한 줄로 이어서 출력합니다.</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>서포트 구조를 채우는 밀도(%)입니다. 높을수록 오버행을 잘 받치지만 떼어 내기 어렵습니다.</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>서포트를 받는 가장 작은 오버행 각도로, 수직 방향에서 잰 값입니다. 각도가 작을수록 서포트가 많아집니다.</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>서포트가 받치는 오버행보다 모든 수평 방향으로 더 나오는 거리(mm)입니다.</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>서포트와 모델 사이의 수평 간격(mm)입니다.</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>서포트와 그 위아래 모델 사이의 수직 간격(mm)입니다. 간격이 클수록 서포트를 떼어 내기 쉽습니다.</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>서포트와 모델 사이에 촘촘한 레이어를 출력하여 서포트 위에 놓이는 면이 더 매끄럽게 나오게 합니다.</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>서포트가 모델과 만나는 곳에 출력하는 촘촘한 접촉면 레이어의 수입니다.</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>서포트 접촉면 레이어의 패턴입니다.</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>첫 레이어를 빌드 플레이트에 고정하는 방식입니다. 모델을 둘러싸는 스커트, 가장자리에 붙는 브림, 또는 아래에 까는 래프트 중에서 고릅니다.</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>래프트가 모델 윤곽 밖으로 나오는 거리(mm)입니다.</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>래프트 바닥층 선 사이의 간격(mm)입니다.</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>래프트를 출력하는 동안 베드 온도를 제어하여 래프트가 베드에 잘 붙고 모델에서 쉽게 떨어지게 합니다.</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>래프트와 모델 첫 레이어 사이의 간격(mm)입니다. 간격이 클수록 래프트를 떼어 내기 쉽습니다.</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>모델 첫 레이어 아래에만 더하는 간격(mm)입니다. 너무 크면 모델이 래프트에서 떨어질 수 있습니다.</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>래프트 가장자리를 비스듬하게 만들어 가장자리가 노즐에 걸리거나 베드에서 떨어지지 않게 합니다.</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>래프트 표면의 윤곽선을 가장자리보다 조금 안쪽에 출력합니다.</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>래프트 표면 윤곽선을 가장자리에서 안쪽으로 들이는 거리로, 0 mm에서 1 mm까지입니다.</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>래프트 바닥층의 두께(mm)입니다.</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>래프트 바닥층의 선 너비(mm)입니다.</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>래프트 바닥층의 출력 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>래프트 접촉층의 두께(mm)입니다.</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>래프트 접촉층의 선 너비(mm)입니다.</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>래프트 접촉층의 출력 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>래프트 위, 모델 아래에 출력하는 표면 레이어의 수입니다.</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>래프트 표면 레이어 하나의 두께(mm)입니다.</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>래프트 표면 레이어의 선 너비(mm)입니다.</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>래프트 표면 레이어의 출력 속도(mm/s)입니다.</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>출력 시작 전에 노즐을 준비하기 위해 모델 둘레에 출력하는 스커트 선의 수입니다.</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>스커트와 모델 사이의 거리(mm)입니다.</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>출력할 스커트의 최소 길이(mm)입니다. 이 길이에 이를 때까지 선을 더합니다.</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>모델 첫 레이어 둘레에 출력하는 브림 선의 수입니다. 선이 많을수록 모델이 베드에 잘 고정됩니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1을(를) 사용하려면 OpenGL 2.0 이상이 필요하지만 이 컴퓨터는 이전 버전만 지원합니다. 3D 화면이 올바르게 그려지지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>모델 불러오는 중..</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>G-code 저장 중..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>X축 (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Y축 (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Z축 (°)</translation>
    </message>
    <message>
        <source>+ 90</source>
        <translation>+ 90</translation>
    </message>
    <message>
        <source>- 90</source>
        <translation>- 90</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>방향 초기화</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>바닥에 눕히기</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>X 배율</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Y 배율</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Z 배율</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>X 크기(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Y 크기(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Z 크기(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>균일 배율</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>최대 크기</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>크기 초기화</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>선택한 모델들의 배율이 서로 다릅니다. 크기 패널을 쓰려면 모델 하나 또는 배율이 같은 모델들을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>카트리지 선택</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>불러온 모델이 없습니다.</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>메시</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Import Profile</source>
        <translation>프로파일 가져오기</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>프로파일 내보내기</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>카트리지 선택</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>모든 카트리지</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>Select your printer model.</source>
        <translation>프린터 모델을 선택하십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Supoort Edit</source>
        <translation>서포트 편집</translation>
    </message>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>마우스 조작 / 단축키</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>마우스 조작</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>키 + 마우스 조작</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>카메라 확대/축소</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>왼쪽 더블 클릭</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>모델에 맞춰 카메라 확대</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>카메라 회전</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Shift + 오른쪽</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>카메라 이동</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Shift + Middle</source>
        <translation>Shift + 가운데</translation>
    </message>
    <message>
        <source>Zooms on region for camera</source>
        <translation>영역 확대</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>편집 평면에 서포트 생성</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + 왼쪽</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>편집 평면의 서포트 제거</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>메시 격자 표시</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>선택한 모델 삭제</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>선택한 모델 병합</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>병합한 모델 분할</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>서포트 편집 평면 위로 이동</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>서포트 편집 평면 아래로 이동</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>레이어 슬라이더 위로 이동</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>레이어 슬라이더 아래로 이동</translation>
    </message>
</context>
<context>
    <name>SystemBrowser</name>
    <message>
        <source>MSG_webAddressNotSet</source>
        <translation>이 설치에는 이 웹 페이지의 주소가 설정되어 있지 않아 페이지를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>tavinPClass</name>
    <message>
        <source>Load Model</source>
        <translation>모델 불러오기</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>모델 저장</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>G-code 불러오기</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-code 저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>간편 모드</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>사용자 프로파일</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>프로파일 가져오기</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>프로파일 내보내기</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>프로파일 초기화</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>카트리지 정보</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>시작 / 종료 G-code</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>일반 보기</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>서포트 편집</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>레이어 보기</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>내 프린터</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>네트워크 프린터 추가</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>로컬 프린터 추가</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP 주소로 프린터 찾기</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>웹 모니터링</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>복제 출력</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>두께 / 오버행</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>출력 방향 최적화</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>온라인 FAQ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로파일</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>온도 단위</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3D 모델 열기</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>등각 보기</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>이동 경로 표시</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>서포트 편집 브러시 크기: 한 단계마다 더 넓은 원 안의 서포트 셀을 칠합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;반경&lt;br/&gt;크기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>레이어별 색상: 레이어 높이별로 카트리지 교체와 일시 정지를 계획합니다.</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>가운데로 이동</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>개체 삭제</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>개체 복제</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>바닥에 눕히기</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>개체 병합</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>개체 분할</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>모든 개체 삭제</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>모든 개체 다시 불러오기</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>모든 서포트 삭제</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>모든 서포트 초기화</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>모델을 빌드 볼륨 안에 맞출 수 없습니다. 모델의 크기와 방향을 초기화했습니다.</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>최소 두께</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>오버행</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>오버행 표시</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>VolumeAnalyzer</name>
    <message>
        <source>Calculating Thickness..</source>
        <translation>두께 계산 중..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Calculating..</source>
        <translation>계산 중..</translation>
    </message>
</context>
<context>
    <name>ZELKfffProcessor</name>
    <message>
        <source>ProcessorMsgA</source>
        <translation>스커트, 브림 또는 래프트가 빌드 플레이트에 들어가지 않습니다. 모델을 가운데 쪽으로 옮기거나 다른 베드 접착 유형을 선택하십시오.</translation>
    </message>
    <message>
        <source>Slicing..</source>
        <translation>슬라이싱 중..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>폴리곤 생성 중..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>벽 생성 중..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>스킨과 내부 채움 생성 중..</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>G-code 생성 중..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ProcessorMsg_FirstLayerEmpty</source>
        <translation>첫 레이어에 출력될 부분이 없습니다. 모델이 빌드 플레이트에 점이나 가는 모서리로만 닿아 있어 공중에서 출력이 시작됩니다. 서포트를 켜거나, 평평한 면이 빌드 플레이트에 닿도록 모델을 돌리십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfRange</source>
        <translation>모델이 프린터의 빌드 볼륨에서 너무 멀리 벗어나 있거나 너무 커서 슬라이싱할 수 없습니다. 모델을 빌드 플레이트 위에 놓거나 축소한 후 다시 슬라이싱하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingNothingToPrint</source>
        <translation>출력할 부분이 없습니다. 모델이 이 설정에서 출력되는 선 하나보다 작거나 얇습니다. 모델을 확대하거나 크기를 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingSettingRefused</source>
        <translation>슬라이싱을 중단했습니다. 카트리지 %2의 설정 %1 값 %3은(는) 출력할 수 없습니다. 프로파일 설정에서 수정하거나 올바른 프로파일을 가져온 후 다시 슬라이싱하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutsideThePrinter</source>
        <translation>슬라이싱을 중단했습니다. G-code의 %1번째 줄 "%2"은(는) 헤드를 프린터 밖으로 움직입니다. 모델을 중앙 쪽으로 옮기거나 플레이트 가장자리나 프린터 높이에 닿는 설정을 변경한 후 다시 슬라이싱하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingMachineValueRefused</source>
        <translation>슬라이싱을 중단했습니다. 프린터 설명 파일 %3의 %1 값 %2은(는) 이 프린터가 받아들일 수 없습니다. 프린터 모델을 다시 선택하여 설명 파일을 새로 읽은 후 다시 슬라이싱하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingPrinterFileDamaged</source>
        <translation>슬라이싱을 중단했습니다. 프린터 파일 %1을(를) 읽을 수 없습니다(손상되었습니다). 파일을 고치거나 바꾼 후 프린터 모델을 다시 선택하거나 프로그램을 다시 시작한 다음 다시 슬라이싱하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOverBudget</source>
        <translation>슬라이싱을 중지했습니다. 스커트, 브림, 래프트 또는 서포트에 출력에 쓸 수 있는 것보다 훨씬 많은 선이나 메모리가 필요합니다. 선 개수, 래프트 레이어 수 또는 간격을 줄이거나 모델에 겹치는 면이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingOutOfMemory</source>
        <translation>슬라이싱을 중지했습니다. 이 설정으로는 이 장면에 필요한 메모리가 부족하여 아무것도 쓰지 않았습니다. 다른 프로그램을 닫거나 더 간단한 장면을 슬라이싱한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>tavinP</name>
    <message>
        <source>MainMsgR</source>
        <translation>VELTA Vudodad를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>MainMsg_NoPrinterModel</source>
        <translation>프로그램 폴더에서 사용할 수 있는 프린터 모델을 찾지 못했습니다. VELTA Vudodad를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>간편 모드</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>빠른 속도 - 낮은 품질</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>보통 속도 - 보통 품질</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>저소음 - 보통 품질</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>느린 속도 - 높은 품질</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>G-code 파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>빌드 볼륨 밖에 있는 모델이 있습니다. 계속하기 전에 모델을 빌드 플레이트 위로 옮기거나 축소하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingWipeTowerOffPlate</source>
        <translation>모델 옆의 와이프 타워가 빌드 플레이트에 들어가지 않습니다. 모델을 가운데 쪽으로 옮기거나 와이프 타워를 끄십시오.</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>프로파일을 프린터 기본 설정으로 초기화했습니다.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>설정 모드를 변경했습니다.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>먼저 모델을 선택하십시오.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>모든 프로파일을 프린터 기본 설정으로 초기화하시겠습니까? 변경한 내용은 사라집니다.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>프로파일을 가져왔습니다.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>프로파일을 내보냈습니다.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>빌드 플레이트에 모델이 없습니다. 먼저 모델을 불러오십시오.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>모델의 일부 벽이 너무 얇아 출력되지 않고 빠질 수 있습니다.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>모델의 일부 오버행에 서포트가 없어 처지거나 실패할 수 있습니다. 서포트를 켜고 출력하십시오.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>G-code 파일을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>이 파일을 출력하는 동안 프린터가 저장된 주소로 카메라 사진이 담긴 이메일 알림을 보냅니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>간편 모드로 바꾸시겠습니까? 고급 설정은 보존되며 다시 고급 모드로 바꾸면 돌아옵니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>고급 모드로 바꾸시겠습니까? 모든 출력 설정을 직접 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NotLoaded</source>
        <translation>다음 모델 파일을 읽을 수 없어 불러오지 않았습니다:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFiles_NotLoaded</source>
        <translation>다음 모델 파일을 읽을 수 없어 불러오지 않았습니다:</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Missing</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Folder</source>
        <translation>파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Ending</source>
        <translation>STL, PLY, OBJ, AMF 파일만 모델로 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_NoAccess</source>
        <translation>파일을 읽기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Empty</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Format</source>
        <translation>파일 이름이 나타내는 형식(STL, PLY, OBJ 또는 AMF)으로 읽을 수 있는 모델이 파일에 없습니다. 파일이 손상되었거나 잘렸거나 다른 종류일 수 있습니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFile_Memory</source>
        <translation>이 모델을 불러오기에 메모리가 부족합니다. 장면은 바뀌지 않았습니다. 다른 프로그램을 닫거나 더 작은 모델을 불러온 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_AnalysisOutOfMemory</source>
        <translation>이 분석을 하기에 메모리가 부족합니다. 모델은 바뀌지 않았습니다. 다른 프로그램을 닫거나 더 작은 모델을 고른 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_CommandOutOfMemory</source>
        <translation>이 명령을 실행하기에 메모리가 부족하여 중지했습니다. 다른 프로그램을 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_EditOutOfMemory</source>
        <translation>이 모델 변경을 하기에 메모리가 부족합니다. 장면은 바뀌지 않았습니다. 다른 프로그램을 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>모델을 저장했습니다.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>모델을 저장하지 못했습니다. 폴더가 있는지, 쓰기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>일부 래프트 선이 매우 짧아 빌드 플레이트에 붙지 않을 수 있습니다. 출력하기 전에 레이어 보기에서 래프트를 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>저장할 모델이 없습니다. 먼저 모델을 불러오십시오.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>이 파일은 이 프린터가 사용할 수 있는 프로파일이 아닙니다.</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>빌드 플레이트에 모델이 없습니다. 레이어별 색상을 정하기 전에 모델을 불러오십시오.</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1과(와) %2은(는) 함께 출력할 수 없습니다. 카트리지 중 하나에 다른 재료를 넣으십시오.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1과(와) %2은(는) 함께 출력하기 어렵습니다. 부분끼리 잘 붙지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>레이어 색</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>복제 출력 모드</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3D 모델 열기</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>3D 모델을 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Replace</source>
        <translation>다음 파일이 이미 있습니다:
%1
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-code 저장</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>G-code 열기</translation>
    </message>
    <message>
        <source>MainMsg_SaveGcode_Fail</source>
        <translation>G-code 파일을 저장하지 못했습니다. 폴더가 있는지, 쓰기 권한이 있는지, 디스크 공간이 충분한지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SaveTargetNotAFile</source>
        <translation>저장되지 않았습니다. 선택한 이름은 파일이 아니라 폴더, 소켓, 디스크 장치 또는 링크의 순환이며 그대로 두었습니다. 다른 이름을 선택한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Fail</source>
        <translation>G-code 파일을 열 수 없습니다. 파일이 있는지, 읽기 권한이 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoGcode</source>
        <translation>%1에 G-code가 없습니다. 빌드 플레이트는 그대로 둡니다.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_NoLayer</source>
        <translation>%1에서 출력할 레이어를 찾지 못했습니다. 미리보기는 이 프로그램의 방식으로 레이어와 경로가 표시된 G-code 파일만 보여 줍니다. 빌드 플레이트는 그대로 둡니다.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_TooLarge</source>
        <translation>%1은(는) 미리보기에 너무 큽니다. 미리보기는 최대 %2개 레이어, %3백만 개 점, 한 줄 최대 %4 KB까지 보여 줍니다. 빌드 플레이트는 그대로 둡니다.</translation>
    </message>
    <message>
        <source>MainMsg_OpenGcode_Incomplete</source>
        <translation>%1이(가) 중간에 잘려 있습니다. 마지막 레이어가 끝나기 전에 파일이 끝나거나, 헤더에 적힌 것보다 레이어가 적습니다. 미리보기에는 파일에 있는 내용만 보이며, 출력하면 출력물이 완성되기 전에 멈춥니다.</translation>
    </message>
    <message>
        <source>MainMsg_PrintInfo_HeaderOfWholeFile</source>
        <translation>헤더 기준(파일 전체):</translation>
    </message>
    <message>
        <source>MainMsg_Print_IncompleteGcode</source>
        <translation>열린 G-code 파일이 중간에 잘려 있습니다. 프린터가 출력물을 완성하기 전에 멈춥니다. 그래도 출력하시겠습니까?</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>프로파일 내보내기</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>프로파일 가져오기</translation>
    </message>
    <message>
        <source>Profile Information File (*.ini)</source>
        <translation>프로파일 정보 파일 (*.ini)</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ReplaceExportedProfiles</source>
        <translation>그 폴더에 같은 이름의 프로파일 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ProfileValuesAdjusted</source>
        <translation>가져온 프로파일의 일부 값이 이 프린터가 허용하는 범위를 벗어나 허용값으로 바뀌었습니다:</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ExportProfileFailed</source>
        <translation>프로파일을 내보내지 못했습니다. 폴더에 쓸 수 있는지, 프로파일 파일 이름과 같은 폴더가 없는지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_ResetProfileFailed</source>
        <translation>일부 프로파일을 초기화하지 못했습니다. 프린터 기본 프로파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>모델이 500 mm보다 큽니다. 빌드 볼륨에 맞게 크기를 조정합니다.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>모델이 모든 방향으로 5 mm보다 작습니다. 인치 단위로 만들어졌을 수 있습니다. 25.4배로 확대하여 밀리미터로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>이 G-code 파일은 다른 프린터 모델용입니다. %1용 G-code 파일을 열거나 모델을 다시 슬라이싱하십시오.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>이 컴퓨터가 네트워크에 연결되어 있지 않습니다. 먼저 프린터가 있는 네트워크에 연결하십시오.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>프린터 "%1"(%2)이(가) 응답하지 않습니다. 전원이 켜져 있고 네트워크에 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>프린터가 출력할 준비가 되지 않았습니다. 프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>출력하기 전에 베드 레벨링이 필요합니다. 먼저 프린터에서 베드 레벨링을 하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>출력하기 전에 노즐 보정이 필요합니다. 먼저 프린터에서 노즐을 보정하십시오.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>프린터가 사용 중이거나 준비되지 않았습니다. 프린터가 대기 상태일 때 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>선택한 프린터가 프로그램에서 고른 모델과 다른 모델입니다. 프린터의 모델을 선택하거나 다른 프린터를 선택하십시오.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>USB 프린터가 연결되어 있지 않습니다. 연결하고 전원을 켜십시오.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>선택한 프린터가 없습니다. 내 프린터에서 프린터를 선택하십시오.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>복제 출력을 하려면 카트리지 1과 2에 같은 재료가 있어야 합니다.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>프린터의 카트리지에 이 G-code 파일이 만들어진 재료가 아닌 %1이(가) 들어 있습니다. 카트리지를 바꾸거나 모델을 다시 슬라이싱하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>이 작업에 쓰이는 카트리지를 프린터가 인식하지 못합니다. 카트리지가 장착되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>프린터의 카트리지에 설정된 재료와 다른 재료가 들어 있습니다. 카트리지나 재료 설정을 바꾸십시오.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>웹 모니터링을 쓰려면 네트워크로 연결된 프린터가 필요합니다.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>출력하기 전에 빌드 플레이트가 비어 있고 깨끗한지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>출력 작업을 아직 보내는 중입니다. 끝난 후에 다른 작업을 시작하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRefused</source>
        <translation>임시 폴더 %1을(를) 안전하게 사용할 수 없습니다: %2. 슬라이싱과 G-code 저장에 이 폴더가 필요합니다. 폴더를 지우거나 이름을 바꾼 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotMade</source>
        <translation>폴더를 만들 수 없거나 폴더 안에 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderLink</source>
        <translation>다른 위치를 가리키는 심볼릭 링크입니다</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderNotFolder</source>
        <translation>폴더가 아니라 파일입니다</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderOwner</source>
        <translation>다른 사용자의 소유입니다</translation>
    </message>
    <message>
        <source>MainMsg_TempFolderRights</source>
        <translation>접근 권한을 사용자 본인으로 제한할 수 없습니다</translation>
    </message>
    <message>
        <source>MainMsg_NoBrowser</source>
        <translation>이 컴퓨터에서 웹 브라우저를 열 수 없습니다. 프린터를 모니터링하려면 웹 브라우저에서 %1을(를) 여십시오.</translation>
    </message>
</context>
</TS>
