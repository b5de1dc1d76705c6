// The load readers fed damaged loads of every layout: the first byte picks the model, the rest is cut at
// every byte 0xFF into the files of that model, in the order of the kinds (products first; a NUL just
// before the cut is dropped). A load is either read (and its items then written as the JSON document and
// simulated in the model's layout) or refused with a message; nothing else may happen.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "cargabal/carga/TVektoCargaBal.h"
#include "cargabal/leitura/Leitura.h"
#include "cli/EscritaItensJson.h"

using namespace cargabal;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho < 1) return 0;
  const auto modelo = Descritores()[dados[0] % Descritores().size()].modelo;
  const QByteArray resto(reinterpret_cast<const char*>(dados + 1), static_cast<qsizetype>(tamanho - 1));
  const QList<QByteArray> partes = resto.split('\xFF');
  leitura::BytesCarga bytes;
  int parte = 0;
  for (int t = 0; t < kQuantidadeTiposArquivo && parte < partes.size(); ++t) {
    if (NomeArquivo(modelo, static_cast<TipoArquivo>(t)).isEmpty()) continue;
    QByteArray conteudo = partes[parte++];
    if (conteudo.endsWith('\0')) conteudo.chop(1);
    bytes[t] = conteudo;
  }
  try {
    leitura::CargaLida carga = leitura::LerCarga(modelo, bytes);
    const QByteArray documento = cli::EscreverItensJson(*carga.itens, *carga.propriedades);
    if (documento.isEmpty()) __builtin_trap();
    if (carga.itens->Count() > 0) {
      TVektoCargaBal bal;
      bal.Modelo = modelo;
      bal.SetProdutos(std::move(carga.itens));
      bal.Simular(false);
    }
  } catch (const ErroCargaBal&) {
    // A refused load (or, in the simulation, an item the model cannot take) is an answer.
  }
  return 0;
}
